/*
 * Passes a pointer click on to `click` while the button is usable.
 */
#include "engine/widgets/Button.h"

DEFINE_TYPE(Button);

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable())
        click();
}
