/*
 * Fills one of the panel's two groups, a text or a row of icons, and puts it beside its target.
 * The static calls get the panel through PanelFor; OpenGroup then resets the state that both kinds
 * share and marks it dirty. OnLateUpdate closes the panel when the target or the content is
 * missing, and otherwise places it once for each opening, so a target that moves later is not
 * followed.
 */
#include "ui/hints/InterTooltip.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/UIHooks.h"

DEFINE_TYPE(InterTooltip);

namespace {

/// Clear of the finger.
constexpr float kLift = 100;
/// Between a tip at an edge and its object.
constexpr float kEdgeGap = 6;

/// The panel to show a tooltip in; none without a target, and then what is showing closes.
Ref<InterTooltip> PanelFor(const Ref<SceneObject>& target) {
    if (target)
        return UGUIManager::GetUI<InterTooltip>();
    if (const Ref<InterTooltip> open = UGUIManager::GetOpened<InterTooltip>())
        open->OnClose();
    return {};
}

Vec2 CenterOf(const Ref<SceneObject>& object) {
    const Ref<UIRect> rect = object->GetComponent<UIRect>();
    return rect ? rect->WorldRect().Center() : object->Position().Xy();
}

/// In the units of the canvas that `within` is on.
float HeightOf(const Ref<SceneObject>& object, const Ref<SceneObject>& within) {
    // World height over the canvas scale: 120 at a scale of 1.5 gives 80. An object without a
    // rectangle counts as having no height.
    const Ref<UIRect> rect = object->GetComponent<UIRect>();
    const Ref<Canvas> canvas = Canvas::Of(within);
    return rect ? rect->WorldRect().height / (canvas ? canvas->ScaleFactor() : 1) : 0;
}

} // namespace

void InterTooltip::ShowText(const Ref<SceneObject>& target, std::string_view text) {
    if (const Ref<InterTooltip> panel = PanelFor(target))
        panel->OnOpenText(target, text);
}

void InterTooltip::ShowTextAtEdge(const Ref<SceneObject>& target, std::string_view text) {
    if (const Ref<InterTooltip> panel = PanelFor(target)) {
        panel->OnOpenText(target, text);
        // Has to follow OnOpenText, since OpenGroup clears the flag. It is still in time, because
        // the placing waits for OnLateUpdate.
        panel->atEdge = true;
    }
}

void InterTooltip::ShowIcon(const Ref<SceneObject>& target, Vec3 position, std::span<const int32_t> itemIDs) {
    if (const Ref<InterTooltip> panel = PanelFor(target))
        panel->OnOpenIcon(target, position, itemIDs);
}

void InterTooltip::HideFor(const Ref<SceneObject>& target) {
    if (const Ref<InterTooltip> open = UGUIManager::GetOpened<InterTooltip>(); open && target && open->target == target)
        open->OnClose();
}

void InterTooltip::OnOpenText(const Ref<SceneObject>& owner, std::string_view text) {
    OpenGroup(rectGroupTip, owner, {});
    tip->SetText(text);
    hasContent = !text.empty();
}

void InterTooltip::OnOpenIcon(const Ref<SceneObject>& owner, Vec3 place, std::span<const int32_t> itemIDs) {
    OpenGroup(rectGroupImage, owner, place);
    hasContent = false;
    for (size_t i = 0; i < itemSlotThins.size(); ++i) {
        // Ids beyond the last slot are dropped, and slots beyond the last id are hidden. The test
        // also keeps itemIDs[i] below within range.
        const bool used = i < itemIDs.size();
        itemSlotThins[i]->SetActive(used);
        const bool hasPicture = used && UIHooks::drawTooltipItem(itemSlotThins[i], itemIDs[i]);
        // The first slot alone decides: without a picture there, OnLateUpdate closes the tooltip
        // whatever the other slots show.
        if (i == 0)
            hasContent = hasPicture;
    }
}

// Leaves hasContent as it was, so each caller sets it afterwards.
void InterTooltip::OpenGroup(const Ref<UIRect>& group, const Ref<SceneObject>& owner, Vec3 place) {
    InterBase::OnOpen();
    for (const Ref<UIRect>& each : {rectGroupTip, rectGroupImage})
        each->Object()->SetActive(each == group);
    shownGroup = group;
    target = owner;
    position = place;
    atEdge = false;
    bDirty = true;
}

void InterTooltip::OnLateUpdate() {
    if (!target || !target->ActiveInHierarchy() || !hasContent)
        OnClose();
    else if (std::exchange(bDirty, false))
        Place();
}

void InterTooltip::Place() {
    // Set in world space first, so that the anchored position read below is already the new one.
    // Texts pass zero and so land on the target's centre.
    shownGroup->SetWorldPosition(Approximately(position, Vec3::Zero()) ? Vec3(CenterOf(target)) : position);

    const Rect safe = rectSafeArea->LocalRect();
    const Vec2 at = shownGroup->AnchoredPosition();
    const float half = std::trunc(shownGroup->Width() / 2);
    // For a target 80 high and a group 40 high, the edge case gives (80 + 40) / 2 + 6 = 66, which
    // leaves a gap of 6 if the group's pivot is in its middle.
    const float reach = atEdge ? (HeightOf(target, Object()) + shownGroup->Height()) / 2 + kEdgeGap : kLift;
    const float lift = safe.Contains({at.x, at.y + reach}) ? reach : -reach;
    // The right side is tested first. With a half width of 100, a position of 450 and a safe area
    // that ends at 500, 550 is outside, so the group moves left by 100 and its right edge comes to
    // 450.
    const float shift = !safe.Contains({at.x + half, at.y}) ? -half : !safe.Contains({at.x - half, at.y}) ? half : 0;
    shownGroup->SetAnchoredPosition(at + Vec2(shift, lift));
}
