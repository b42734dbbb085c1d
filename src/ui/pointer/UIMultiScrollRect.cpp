/*
 * Decides at the start of a drag whether it belongs to this view or to its ancestors, and sends
 * the rest of that drag the same way.
 */
#include "ui/pointer/UIMultiScrollRect.h"

DEFINE_TYPE(UIMultiScrollRect);

void UIMultiScrollRect::OnInitializePotentialDrag(const PointerEvent& event) {
    // The direction is not known yet, so both sides prepare.
    DoForParents(&DragHandler::OnInitializePotentialDrag, event);
    ScrollView::OnInitializePotentialDrag(event);
}

void UIMultiScrollRect::OnBeginDrag(const PointerEvent& event) {
    const float sideways = std::abs(event.delta.x);
    const float upright = std::abs(event.delta.y);
    // A view that scrolls only vertically gives a delta of (8, 3) away, but keeps (3, 8). Equal
    // parts stay here.
    routeToParent = (!Horizontal() && sideways > upright) || (!Vertical() && upright > sideways);
    if (routeToParent)
        DoForParents(&DragHandler::OnBeginDrag, event);
    else
        ScrollView::OnBeginDrag(event);
}

void UIMultiScrollRect::OnDrag(const PointerEvent& event) {
    if (routeToParent)
        DoForParents(&DragHandler::OnDrag, event);
    else
        ScrollView::OnDrag(event);
}

void UIMultiScrollRect::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(routeToParent, false))
        DoForParents(&DragHandler::OnEndDrag, event);
    else
        ScrollView::OnEndDrag(event);
}

void UIMultiScrollRect::DoForParents(void (DragHandler::*handle)(const PointerEvent&),
                                     const PointerEvent& event) const {
    // Each ancestor's handlers are called, not just the nearest. A handler may destroy objects, so
    // the references are tested again before use.
    for (Ref<SceneObject> ancestor = Object()->Parent(); ancestor; ancestor = ancestor ? ancestor->Parent() : nullptr)
        for (const Ref<DragHandler>& handler : ancestor->GetComponents<DragHandler>())
            if (handler)
                (*handler.*handle)(event);
}
