/*
 * Gives the target its built inset at one edge while active, and none while not. The other three
 * offsets stay as they are.
 */
#include "ui/layout/active/StretchActive.h"

#include "engine/widgets/layout/UIRect.h"

DEFINE_TYPE(StretchActive);

void StretchActive::UpdateActive(bool bActive) {
    if (!target)
        return;
    // Both at zero count as not recorded, so the present offsets are taken, before anything below
    // changes them.
    if (Approximately(offsetMin0, Vec2::Zero()) && Approximately(offsetMax0, Vec2::Zero())) {
        offsetMin0 = target->OffsetMin();
        offsetMax0 = target->OffsetMax();
    }

    const int axis = edge == Edge::Left || edge == Edge::Right ? kAxisX : kAxisY;
    // An offset is the distance from the parent's edge only where the anchors span the whole axis;
    // elsewhere zero would not mean the edge.
    if (target->AnchorMin()[axis] != 0 || target->AnchorMax()[axis] != 1)
        return;
    const auto inset = [&](Vec2 now, Vec2 built) {
        // For the left edge and a built inset of 120, x becomes 120 when active and 0 when not,
        // while y is kept.
        now[axis] = bActive ? built[axis] : 0;
        return now;
    };
    if (edge == Edge::Left || edge == Edge::Bottom)
        target->SetOffsetMin(inset(target->OffsetMin(), offsetMin0));
    else
        target->SetOffsetMax(inset(target->OffsetMax(), offsetMax0));
}
