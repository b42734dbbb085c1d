/*
 * Keeps a chosen index and shows its option in a caption; a click builds the list to choose from.
 * That list is a copy of `popup` below a backdrop on the canvas, and closing destroys both.
 * Choosing an entry closes the list, then sets the value. The open ones are also kept in a list
 * shared by all drop-downs, so that the latest can be closed first.
 */
#include "engine/widgets/controls/DropDown.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(DropDown);

namespace {

/// Those whose list is open, in the order in which they opened.
std::vector<Ref<DropDown>> opened;

// Also drops references that have expired; with nullptr, nothing but those.
void Forget(const DropDown* dropDown) {
    std::erase_if(opened, [dropDown](const Ref<DropDown>& each) { return !each || each == dropDown; });
}

} // namespace

void DropDown::SetOptions(std::vector<std::string> texts) {
    // The entries of an open list were built from the old texts.
    Close();
    options = std::move(texts);
    SetValueSilently(value);
}

void DropDown::SetOptionInteractable(int32_t index, bool interactable) {
    Close();
    if (interactable)
        greyed.erase(index);
    else
        greyed.insert(index);
}

void DropDown::SetValue(int32_t index) {
    const int32_t before = value;
    SetValueSilently(index);
    if (value != before)
        changed(value);
}

void DropDown::SetValueSilently(int32_t index) {
    // With three options, 7 becomes 2. With none, 0 is still allowed but counts as not chosen.
    value = Clamp(index, kNone, std::max(0, static_cast<int32_t>(options.size()) - 1));
    const bool chosen = value != kNone && !options.empty();
    if (caption)
        caption->SetText(chosen ? options[static_cast<size_t>(value)] : std::string());
    if (placeholder) {
        placeholder->Object()->SetActive(!chosen);
        if (caption)
            caption->Object()->SetActive(chosen);
    }
}

void DropDown::OnEnable() {
    if (popup)
        popup->SetActive(false);
    SetValueSilently(value);
}

void DropDown::OnDisable() {
    Control::OnDisable();
    // The list hangs below the canvas, not below this object, so it would not vanish with it.
    Close();
}

void DropDown::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable())
        Open();
}

void DropDown::Open() {
    const Ref<Canvas> canvas = Canvas::Of(Object());
    if (IsOpen() || options.empty() || !canvas || !IsActiveAndEnabled())
        return;
    backdrop = SceneObject::Create("DropDownList", canvas->Object());
    UIRect::Of(backdrop)->SetFloating(true);
    SceneObject::Create("Dismiss", backdrop)->AddComponent<Button>()->click.AddListener(Bind(this, &DropDown::Close));

    const Ref<SceneObject> list = popup->Instantiate(backdrop);
    AddItems(list);
    list->SetActive(true);
    // Comes after AddItems(), as the place depends on the list's size.
    PlaceList(*UIRect::Of(list));
    Forget(this);
    opened.emplace_back(this);
}

void DropDown::AddItems(const Ref<SceneObject>& list) {
    const Ref<SceneObject> sample = list->GetComponentInChildren<Toggle>(Inactive::Include)->Object();
    // The sample only shows where the entries belong; they are copies of `item`.
    sample->SetActive(false);
    for (int32_t index = 0; const std::string& option : options) {
        const Ref<Toggle> entry = Instantiate(item, sample->Parent());
        entry->Object()->SetName(Format("Option {0}", index));
        entry->Object()->SetActive(true);
        entry->GetComponentInChildren<Text>(Inactive::Include)->SetText(option);
        entry->SetIsOnSilently(index == value);
        entry->SetInteractable(IsOptionInteractable(index));
        // The new state is ignored, so tapping the chosen entry just closes the list.
        entry->changed.AddListener([self = Ref(this), index](bool) {
            self->Close();
            self->SetValue(index);
        });
        ++index;
    }
}

/// Below the control and at least as wide; above it where the canvas ends too soon.
void DropDown::PlaceList(UIRect& list) {
    const Ref<UIRect> screen = UIRect::Of(backdrop);
    const Rect bounds = screen->LocalRect();
    const Rect own = TransformedBounds(backdrop->LocalToWorld().Inverse(), Box().WorldRect());
    list.SetAnchor(Anchor::BottomLeft);
    list.SetMinWidth(own.width);
    list.SetMaxHeight(std::min(list.MaxHeight(), bounds.height));

    const Vec2 size = list.Size();
    // With the control's bottom at 100 and the canvas's at 0, a list 80 high starts at 20; one 150
    // high would start at -50, so it goes on top.
    const Vec2 corner(own.x, own.y - size.y >= bounds.y ? own.y - size.y : own.YMax());
    // Max() comes last, so a list wider than the canvas keeps its left edge in view.
    list.SetAnchoredPosition(Max(Min(corner, bounds.Max() - size), bounds.Min()) - bounds.Min());
}

void DropDown::Close() {
    Forget(this);
    // Emptying `backdrop` first makes a repeated Close() harmless.
    if (const Ref<SceneObject> open = std::exchange(backdrop, {})) {
        open->SetActive(false);
        open->Destroy();
    }
}

bool DropDown::CloseLastOpened() {
    Forget(nullptr);
    // Entries no longer open are skipped; false means that nothing was closed.
    while (!opened.empty()) {
        const Ref<DropDown> last = opened.back();
        opened.pop_back();
        if (last && last->IsOpen()) {
            last->Close();
            return true;
        }
    }
    return false;
}
