/*
 * Forwards the three stages of a drag, each to its own callback. The overrides are the engine's
 * way in, and the similarly named fields are what the owner sets. The event is passed by
 * reference, unchanged.
 */
#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/PointerHandlers.h"

/// Passes the drags of its object on to callbacks.
class DragEventHandler : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override { OnDragBegin(event); }
    void OnDrag(const PointerEvent& event) override { OnDraging(event); }
    void OnEndDrag(const PointerEvent& event) override { OnDragEnd(event); }

    Callback<const PointerEvent&> OnDragBegin;
    Callback<const PointerEvent&> OnDraging;
    Callback<const PointerEvent&> OnDragEnd;

    REFLECT(DragEventHandler, Component);
};
