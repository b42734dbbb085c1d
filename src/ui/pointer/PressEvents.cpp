/*
 * Raises one event for the press and one for its end, keeping no state between them.
 */
#include "ui/pointer/PressEvents.h"

DEFINE_TYPE(PressEvents);

void PressEvents::OnPointerDown(const PointerEvent&) {
    down();
}

void PressEvents::OnPointerUp(const PointerEvent&) {
    up();
}
