#pragma once

#include "ui/panels/InterBase.h"

class Text;
class UIRect;

/// A text or a row of item icons above an object, or below it where there is no room. It closes when the object goes
/// or is hidden.
class InterTooltip : public InterBase {
public:
    // Without a target, these close the tooltip.
    static void ShowText(const Ref<SceneObject>& target, std::string_view text);
    /// Right against the object's upper edge, or its lower one, for a tip that no finger on the object hides.
    static void ShowTextAtEdge(const Ref<SceneObject>& target, std::string_view text);
    /// `position` is in world space; zero stands for the target's.
    static void ShowIcon(const Ref<SceneObject>& target, Vec3 position, std::span<const int32_t> itemIDs);
    /// Closes the tooltip if it is about this object, and leaves another's alone.
    static void HideFor(const Ref<SceneObject>& target);

    void OnOpenText(const Ref<SceneObject>& owner, std::string_view text);
    void OnOpenIcon(const Ref<SceneObject>& owner, Vec3 place, std::span<const int32_t> itemIDs);

private:
    void OnLateUpdate() override;
    void OpenGroup(const Ref<UIRect>& group, const Ref<SceneObject>& owner, Vec3 place);
    void Place();

    /// The parent of both groups, which are anchored to its centre.
    Ref<UIRect> rectSafeArea;
    Ref<UIRect> rectGroupTip;
    Ref<Text> tip;
    Ref<UIRect> rectGroupImage;
    /// Empty places; the inventory draws its compact slots into them.
    std::vector<Ref<SceneObject>> itemSlotThins;

    Ref<UIRect> shownGroup;
    bool hasContent = false;
    bool bDirty = false;
    Vec3 position;
    Ref<SceneObject> target;
    bool atEdge = false;

    REFLECT(InterTooltip, InterBase, FIELDS(rectSafeArea, rectGroupTip, tip, rectGroupImage, itemSlotThins));
};
