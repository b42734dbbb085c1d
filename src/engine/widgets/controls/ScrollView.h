#pragma once

#include "engine/widgets/PointerHandlers.h"
#include "engine/widgets/Widget.h"

/// Shows a part of a larger content, moved by dragging, flinging and the wheel. It clips, and draws its own indicator.
///
/// The viewport is the view's own rectangle and the content its first child, unless they are set. Content that has
/// the default anchors is hung from the top left and made as long as it needs to be. The view asks for no room along
/// an axis that scrolls; with a maximum size there, it is as large as its content up to that.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    /// Passes the normalised position, late in each frame in which the content moved.
    Event<Vec2> scrolled;

    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { ChangeLayout(horizontal, value); }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { ChangeLayout(vertical, value); }

    Ref<UIRect> Viewport() const { return viewport ? viewport : Ref<UIRect>(&Box()); }
    /// Its position may also be read and written directly.
    Ref<UIRect> Content();
    void SetContent(const Ref<UIRect>& value);

    /// How far the content is scrolled from its top left, and how far it can be; both grow rightwards and downwards.
    Vec2 ScrollOffset();
    Vec2 ScrollRange();
    /// Clamped to the range. Stops any movement.
    void SetScrollOffset(Vec2 value);
    /// x is 0 at the left; y is 1 at the top.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    /// Scrolls no further than it takes to show `target`, which is below the content.
    void Reveal(UIRect& target);

    /// Of the scroll offset, per second.
    Vec2 Velocity() const { return velocity; }
    bool IsDragging() const { return drag.has_value(); }
    void StopMovement();

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    bool Scrolls(int axis) const override { return Moves(axis); }
    bool ClipsChildren() const override { return !viewport; }
    void PaintOver(DrawList& list, const Rect& rect, Color tint) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Supplies the content when none is set.
    virtual Ref<UIRect> FindContent();
    void SetScrollOffset(int axis, float value);

private:
    struct Drag {
        int32_t pointer = 0;
        Vec2 startPoint;
        Vec2 startOffset;
    };

    bool Moves(int axis) const { return axis == kAxisX ? horizontal : vertical; }
    void Adopt();
    Vec2 DragPoint(Vec2 screenPoint) const;
    Vec2 Clamped(Vec2 offset);
    void MoveContent(Vec2 offset);
    void Coast(float seconds);

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Whether it can be pulled past its ends.
    bool elastic = true;
    /// Transparent for none.
    Color indicatorColor{1, 1, 1, 0.25f};
    Ref<UIRect> viewport;
    Ref<UIRect> content;

    bool adopted = false;
    std::optional<Drag> drag;
    Vec2 velocity;
    bool coasting = false;
    Vec2 lastOffset;

    REFLECT(ScrollView, Widget, FIELDS(horizontal, vertical, inertia, elastic, indicatorColor, scrolled),
            OPTIONAL_FIELDS(viewport, content));
};
