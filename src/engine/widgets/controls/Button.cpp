/*
 * Raises `click` only for pointer clicks that the inherited TakesTap() accepts.
 */
#include "engine/widgets/controls/Button.h"

DEFINE_TYPE(Button);

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (TakesTap())
        click();
}
