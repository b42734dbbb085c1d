/*
 * Keeps one root object with its layers and a table of panels by type, and loads, opens, closes
 * and removes panels through them. OnCreate fills the table and the layers, and the static calls
 * then go through `instance` to a table entry. GetUI loads a panel on its first request and stores
 * it in the entry, while RemoveUI empties the entry before the object is destroyed. The sweeps
 * therefore compare a panel with its entry to tell a live one from one on its way out. The last
 * functions choose a font set by language.
 */
#include "ui/panels/UGUIManager.h"

#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/world/Camera.h"
#include "tables/TableHelper.h"
#include "ui/UIHooks.h"
#include "ui/UILocalization.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/TooltipIcon.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/PassiveOverlay.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(UGUIManager);

namespace {

using UIGroup = UGUIManager::UIGroup;

constexpr std::string_view kRootTemplate = "UI/ScriptPrefab/UGUIManager";
/// From front to back.
constexpr UIGroup closeables[] = {UIGroup::FrontMessage, UIGroup::Message, UIGroup::Window, UIGroup::PopupInfo,
                                  UIGroup::Popup};

constexpr int32_t kJapanese = 22;
constexpr int32_t kKorean = 23;

// OnCreate sets it, so it holds the root as soon as LoadManager's Instantiate has run that code.
Ref<UGUIManager> instance;

/// A removed panel stays in its layer until the frame ends, perhaps beside its successor.
bool WasRemoved(const InterBase& panel) {
    // RemoveUI empties the entry at once, so a panel that its entry no longer points to is on its
    // way out. After a reload the entry points to the successor: the old panel counts as removed
    // and the new one does not. A panel without a type has no entry to compare with and is never
    // taken for removed.
    return !panel.UIType().empty() && UGUIManager::GetLoaded(panel.UIType()) != &panel;
}

/// `visit` may do anything to any panel; one that fails does not keep the others from their turn.
void ForEachPanelBelow(const Ref<SceneObject>& parent, const Callback<InterBase&>& visit) {
    if (!parent)
        return;
    // Closed panels are kept inactive, so they must be included. The list is made before the first
    // visit, and each panel is tested again at its turn because an earlier visit may have removed
    // it.
    for (const Ref<InterBase>& panel : parent->GetComponentsInChildren<InterBase>(Inactive::Include))
        if (panel && !WasRemoved(*panel))
            Guarded([&] { visit(*panel); });
}

void Sweep(const Callback<InterBase&>& visit) {
    for (const UIGroup layer : closeables)
        ForEachPanelBelow(UGUIManager::GetUIGroupTransform(layer), visit);
}

// The hub hook is raised only if the InterInGame panel is open once the sweep is over.
void FinishSweep() {
    InterWait::Show(false);
    if (UGUIManager::IsOpened("InterInGame"))
        UIHooks::hubWindowsClosed();
}

// The span does not own the names, so they must outlive the task.
Task BuildTemplates(std::span<const std::string_view> types) {
    const auto panels = RegisteredPanels();
    for (const std::string_view type : types) {
        // A panel that is loaded has let its template go, and building it again would only hold
        // memory for nothing. A skipped type still takes its frame.
        if (const auto found = std::ranges::find(panels, type, &RegisteredPanel::type);
            found != panels.end() && !UGUIManager::IsLoad(type))
            Resources::LoadTemplate(found->fileName);
        co_await NextFrame{};
    }
}

// Takes the type as its own string, since the task runs on after the caller's view may have ended.
Task Replace(std::string type) {
    UGUIManager::RemoveUI(type);
    // The old object stays in the layer until the frame ends, so the wait keeps the two from
    // standing side by side.
    co_await NextFrame();
    UGUIManager::Open(type);
}

} // namespace

Ref<UGUIManager> UGUIManager::Inst() {
    return instance;
}

void UGUIManager::LoadManager(Callback<> finish) {
    if (instance)
        return;
    const Ref<SceneObject> original = Resources::LoadTemplate(kRootTemplate);
    if (!original)
        return;
    const Ref<SceneObject> root = original->Instantiate();
    root->SetLocalScale(Vec3::One());
    root->MakePersistent();
    // Relies on `instance`, which the new root has set by now. Without it `finish` would be
    // dropped.
    LoadStartUI(std::move(finish));
}

void UGUIManager::LoadStartUI(Callback<> finish) {
    if (instance)
        instance->StartTask(CoroutineAgent::OnNextFrame(std::move(finish)));
}

void UGUIManager::OnCreate() {
    // Comes first, because the static functions find nothing until it is set.
    instance = this;
    // The table keeps only views of the names, so the registry's strings must outlive the root. Of
    // two rows with the same type, the first wins.
    for (const RegisteredPanel& panel : RegisteredPanels())
        dicUI.emplace(panel.type, UIData{.uiGroup = panel.uiGroup, .fileName = panel.fileName});
    Set();
    canvas = GetComponent<Canvas>();
    SetCanvasCamera(Camera::Main());
    BadgeManager::StartCheck();
}

void UGUIManager::Set() {
    uiGroups.clear();
    // The position in `uiGroups` is the enum's value, and the child is sought by the enum's exact
    // spelling. Renaming or reordering a layer must be done in both places.
    for (int32_t layer = 0; layer < ToInt(UIGroup::Count); ++layer)
        uiGroups.push_back(Object()->Find(EnumName(static_cast<UIGroup>(layer))));
}

void UGUIManager::SetCanvasCamera(Ref<Camera> cam) {
    if (canvas)
        canvas->SetCamera(cam);
}

// The pointer stays good while the root lives, since entries are added only in OnCreate and an
// unordered_map does not move them.
UGUIManager::UIData* UGUIManager::FindEntry(std::string_view type) {
    if (!instance)
        return nullptr;
    const auto found = instance->dicUI.find(type);
    return found != instance->dicUI.end() ? &found->second : nullptr;
}

Ref<InterBase> UGUIManager::GetUI(std::string_view type) {
    UIData* entry = FindEntry(type);
    if (!entry || entry->ui)
        return entry ? entry->ui : nullptr;

    const Ref<SceneObject> object = LoadUI(entry->fileName, GetUIGroupTransform(entry->uiGroup));
    // The panel is kept until it is removed, and only then is its template needed again: with a hundred panels loaded,
    // their templates would double what they hold.
    Resources::Forget(entry->fileName);
    const Ref<InterBase> panel = object ? object->GetComponent<InterBase>() : nullptr;
    if (!panel)
        return {};
    // The entry is filled before the type is set. The other way round, WasRemoved would find a
    // type with an empty entry and take the new panel for a removed one.
    entry->ui = panel;
    panel->SetType(type);
    panel->listUIFix = TableHelper::GetUIFix(entry->fileName, object);
    UILocalization::UpdateAllLocalize(object);
    return panel;
}

Ref<SceneObject> UGUIManager::LoadUI(std::string_view fileName, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> original = instance ? Resources::LoadTemplate(fileName) : nullptr;
    if (!original)
        return {};
    const bool createsAtOnce = static_cast<bool>(original->GetComponent<IOldLoad>());
    // Below the inactive `hideLoad` the copy's creation code is held back until the panel is first
    // shown. An IOldLoad panel goes straight into its layer, so that this code runs now.
    const Ref<SceneObject> object = original->Instantiate(createsAtOnce ? parent : instance->hideLoad);
    if (!object)
        return {};
    // Must come before the move: an active copy would be created on arriving in an active layer.
    object->SetActive(false);
    if (!createsAtOnce)
        object->SetParent(parent, /*keepWorldPose=*/false);
    return object;
}

Ref<InterBase> UGUIManager::GetLoaded(std::string_view type) {
    const UIData* entry = FindEntry(type);
    return entry ? entry->ui : nullptr;
}

bool UGUIManager::IsOpened(std::string_view type) {
    const Ref<InterBase> panel = GetLoaded(type);
    return panel && panel->IsOpened();
}

Ref<InterBase> UGUIManager::Open(std::string_view type) {
    const Ref<InterBase> panel = GetUI(type);
    if (panel)
        panel->OnOpen();
    return panel;
}

TaskHandle UGUIManager::WarmUp() {
    return instance ? instance->StartTask(BuildTemplates(PanelsToWarm())) : TaskHandle();
}

void UGUIManager::RemoveUI(std::string_view type) {
    UIData* entry = FindEntry(type);
    if (!entry || !entry->ui)
        return;
    // Emptied before DestroyReady, so that code run from there sees the panel as gone, and a
    // nested RemoveUI for it returns early. `type` may be a view of the panel's own name, as in
    // the sweeps, so it is not used past this point.
    const Ref<InterBase> panel = std::exchange(entry->ui, nullptr);
    const Ref<SceneObject> object = panel->Object();
    // A failure in the panel's own clean-up does not keep the object from being destroyed.
    Guarded([&] { panel->DestroyReady(); });
    GameUtils::HideDestroy(object);
}

void UGUIManager::ReOpen(std::string_view type) {
    // An open panel implies a root, which is why `instance` is used unchecked below.
    if (IsOpened(type))
        instance->StartTask(Replace(std::string(type)));
}

// Reads the registry and not the root's table, so it also answers before there is a root.
UIGroup UGUIManager::GetUIGroup(std::string_view type) {
    const auto panels = RegisteredPanels();
    const auto found = std::ranges::find(panels, type, &RegisteredPanel::type);
    return found != panels.end() ? found->uiGroup : UIGroup::Window;
}

Ref<SceneObject> UGUIManager::GetUIGroupTransform(UIGroup uiGroup) {
    if (!instance || !InRange(uiGroup, instance->uiGroups.size()))
        return {};
    return instance->uiGroups[ToInt(uiGroup)];
}

void UGUIManager::CloseAll() {
    if (!instance)
        return;
    // Hidden panels are visited too, so an OnClose must bear being called on a panel that is
    // already closed.
    Sweep([](InterBase& panel) { panel.OnClose(); });
    FinishSweep();
}

void UGUIManager::RemoveAll() {
    if (!instance)
        return;
    Sweep([](InterBase& panel) {
        // Hides at once even a panel that has no type, for which RemoveUI finds no entry and does
        // nothing.
        panel.Object()->SetActive(false);
        RemoveUI(panel.UIType());
    });
    FinishSweep();
    UIHooks::windowsRemoved();
}

void UGUIManager::RemoveHideUI() {
    Sweep([](InterBase& panel) {
        // Looks at the panel's own flag, so a panel is not removed merely because its layer is
        // inactive.
        if (!panel.Object()->ActiveSelf())
            RemoveUI(panel.UIType());
    });
}

bool UGUIManager::CloseLastUI() {
    // A drop-down's list lies over every layer, and is what the player sees in front.
    if (DropDown::CloseLastOpened())
        return true;
    for (const UIGroup group : closeables) {
        const Ref<SceneObject> layer = GetUIGroupTransform(group);
        if (!layer)
            continue;
        // Finds active ones only, so panels that are loaded but hidden do not use up the back key.
        std::vector<Ref<IClose>> shown = layer->GetComponentsInChildren<IClose>();
        std::erase_if(shown, [](const Ref<IClose>& each) {
            const Ref<Component> component = each.As<Component>();
            return component && PassiveOverlay::Covers(*component->Object());
        });
        if (!shown.empty()) {
            // The last one found is the one asked. The key counts as used even if that panel
            // chooses to stay open.
            shown.back()->OnClose();
            return true;
        }
    }
    return false;
}

bool UGUIManager::IsWindowOpen() {
    for (const UIGroup group : {UIGroup::Popup, UIGroup::PopupInfo, UIGroup::Window}) {
        const Ref<SceneObject> layer = GetUIGroupTransform(group);
        if (!layer)
            continue;
        // Looks at the layer's direct children only. A removed panel is still among them until the
        // frame ends and must not count.
        for (const Ref<SceneObject>& child : layer->Children())
            if (const Ref<InterBase> panel = child->GetComponent<InterBase>();
                panel && panel->IsOpened() && child->ActiveSelf() && !WasRemoved(*panel))
                return true;
    }
    return false;
}

void UGUIManager::Relocalize() {
    // Done before the check for a root, so it happens without one too.
    TooltipIcon::Clear();
    if (!instance)
        return;
    // The world's own texts too, such as those over the actors, and not only the windows.
    for (const Ref<SceneObject>& root : Scene::AllRoots())
        UILocalization::UpdateAllLocalize(root);
    // Starts from the root object and not from `closeables`, so the layers that the sweeps leave
    // alone are reached as well.
    ForEachPanelBelow(instance->Object(), [](InterBase& panel) { panel.UpdateLanguage(); });
}

void UGUIManager::SetFont(int32_t language) {
    if (instance)
        instance->selectedFont = instance->GetFontIndex(language);
}

int32_t UGUIManager::GetFontIndex(int32_t language) const {
    const int32_t index = language == kKorean ? 1 : language == kJapanese ? 2 : 0;
    // A set that is not there falls back to the base. With two sets, Korean gives 1, but Japanese
    // gives 2, which is out of range and becomes 0.
    return InRange(index, fontInfo.size()) ? index : 0;
}

const FontInfo& UGUIManager::FontSet(int32_t index) const {
    // Static, so that the returned reference stays valid when there is no set at all.
    static const FontInfo kPlain;
    return InRange(index, fontInfo.size()) ? fontInfo[index] : kPlain;
}

bool UGUIManager::IsLanguageFont(Typeface font) const {
    return std::ranges::count(fontInfo, font, &FontInfo::font) > 0;
}

const FontMaterial* UGUIManager::GetFontMaterial(int32_t index, bool baseFont) const {
    // Points into `fontInfo`, so it holds only while that list is unchanged. An index missing from
    // the selected set is not looked up in the base set.
    const std::vector<FontMaterial>& materials = FontSet(baseFont ? 0 : selectedFont).materials;
    return InRange(index, materials.size()) ? &materials[index] : nullptr;
}
