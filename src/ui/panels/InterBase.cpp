#include "ui/panels/InterBase.h"

#include "core/GameUtils.h"
#include "engine/scene/ComponentsBelow.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/layout/UIRect.h"
#include "tables/TableHelper.h"
#include "tables/rows/InterfaceRows.h"
#include "ui/UILocalization.h"
#include "ui/badges/BadgeManager.h"
#include "ui/rules/UIGroupChange.h"

DEFINE_TYPE(InterBase);

namespace {

constexpr int32_t kFixOnOpen = 2;
constexpr int32_t kFixOnClose = 3;

void RecheckBadges(std::string_view type) {
    if (!type.empty())
        BadgeManager::InstanceCheckMethodName(type);
}

} // namespace

void InterBase::OnOpen() {
    if (RemoveIfDestroyed())
        return;
    // Opened again while it shows, to draw it anew, it does not come up.
    const bool comesUp = !bOpened || !Object()->ActiveInHierarchy();
    bOpened = true;
    const Ref<SceneObject> object = Object();
    object->SetActive(true);
    if (object)
        GameUtils::SetAsLastSibling(object);
    // Not at the player's word: it comes up by itself, as a result does when its zone ends, or a window when an answer
    // comes, and a tap on its place may have been aimed at what was there before.
    if (comesUp && !EventSystem::IsAnsweringThePlayer())
        if (const Ref<UIRect> box = GetComponent<UIRect>())
            EventSystem::HoldArrival(*box, EventSystem::kUnseenSeconds);
    RecheckBadges(uiType);
    ApplyFixes(kFixOnOpen);
}

void InterBase::OnClose() {
    if (RemoveIfDestroyed())
        return;
    bOpened = false;
    RecheckBadges(uiType);
    // Not at the player's word: the panel goes away by itself, as a result does when its zone is left, or a window when
    // an answer comes.
    if (!EventSystem::IsAnsweringThePlayer())
        if (const Ref<UIRect> box = GetComponent<UIRect>())
            EventSystem::WithholdWhere(*box, EventSystem::kUnseenSeconds);
    Object()->SetActive(false);
    ApplyFixes(kFixOnClose);
}

void InterBase::DestroyReady() {
    for (const Ref<UIGroupChange>& moved : uiGroupChanges)
        if (moved)
            GameUtils::HideDestroy(moved->Object());
    for (const Ref<SceneObject>& window : std::vector(listUI))
        GameUtils::HideDestroy(window);
}

void InterBase::SetType(std::string_view type) {
    uiType = type;
    uiGroup = UGUIManager::GetUIGroup(type);
    uiGroupChanges = ComponentsBelow<UIGroupChange>(*Object());
}

Ref<SceneObject> InterBase::LoadSubWindow(std::string_view fileName) {
    const Ref<SceneObject> window = UGUIManager::LoadUI(fileName, Object());
    if (window) {
        UILocalization::UpdateAllLocalize(window);
        listUI.push_back(window);
    }
    return window;
}

bool InterBase::RemoveIfDestroyed() {
    if (IsDestroyed())
        UGUIManager::RemoveUI(uiType);
    return IsDestroyed();
}

void InterBase::ApplyFixes(int32_t type) {
    for (const Shared<_TABLE_UIFIX>& fix : listUIFix)
        if (fix->type == type && !IsDestroyed())
            TableHelper::Execute(fix, Object());
}
