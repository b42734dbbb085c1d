/*
 * Finds the topmost rectangle above a parent and expresses its area in that parent's space.
 */
#include "engine/widgets/layout/CanvasCover.h"

#include "engine/widgets/layout/UIRect.h"

DEFINE_TYPE(CanvasCover);

// Placing goes down, so every rectangle above has its place by now.
std::optional<Rect> CanvasCover::AreaIn(UIRect& parent, const UIRect& child) {
    if (!child.Object()->GetComponent<CanvasCover>())
        return std::nullopt;
    // Sums the positions of the parent and those above it, except the outermost, whose own space
    // the area is already in.
    UIRect* outermost = &parent;
    Vec2 shift;
    for (UIRect* above = parent.ParentRect(); above; above = above->ParentRect()) {
        shift += outermost->Object()->LocalPosition().Xy();
        outermost = above;
    }
    const Rect area = outermost->PlacedRect();
    return Rect{area.x - shift.x, area.y - shift.y, area.width, area.height};
}
