/*
 * Moves an object under a named UI layer and keeps a shared list of those that belong in front.
 * The list's order is the drawing order: each pass makes its elements the last sibling in turn, so
 * the final entry ends up on top.
 */
#include "ui/rules/UIGroupChange.h"

#include "engine/widgets/layout/UIRect.h"
#include "ui/panels/UGUIManager.h"

DEFINE_TYPE(UIGroupChange);

namespace {

std::vector<Ref<UIGroupChange>> listAlwaysTops;

} // namespace

void UIGroupChange::UpdateAlwaysTop() {
    // Destroyed elements are dropped first, since the loop below uses each entry unchecked.
    std::erase_if(listAlwaysTops, [](const Ref<UIGroupChange>& element) { return !element; });
    for (const Ref<UIGroupChange>& element : listAlwaysTops)
        element->Object()->SetAsLastSibling();
}

void UIGroupChange::UpdateAlwaysTop(bool add) {
    if (alwaysTop) {
        // Erasing before appending moves this element to the end of the list without a duplicate.
        std::erase(listAlwaysTops, Ref(this));
        if (add)
            listAlwaysTops.emplace_back(this);
    }
    UpdateAlwaysTop();
}

void UIGroupChange::OnStart() {
    using UIGroup = UGUIManager::UIGroup;
    const UIGroup group = ParseEnum<UIGroup>(uiGroupName).value_or(UIGroup::BACK);
    const Ref<SceneObject> layer = UGUIManager::GetUIGroupTransform(group);
    if (!layer)
        return;
    Object()->SetParent(layer, /*keepWorldPose=*/false);
    const Ref<UIRect> rect = UIRect::Of(Object());
    // Anchors from zero to one stretch with the layer, so a zero size delta makes the object fill
    // it exactly.
    if (rect->AnchorMin() == Vec2::Zero() && rect->AnchorMax() == Vec2::One())
        rect->SetSizeDelta({});
    rect->SetAnchoredPosition({});
    // Repeated after OnEnable because the object has a new parent, and so new siblings.
    UpdateAlwaysTop(true);
}

void UIGroupChange::OnEnable() {
    UpdateAlwaysTop(true);
}
