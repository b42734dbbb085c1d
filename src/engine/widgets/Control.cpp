/*
 * Decides whether a control may act and how it looks. IsAllowed combines its own switch with every
 * FadeGroup from its own rectangle up to the root; taps, presses and Restyle all ask it. Restyle
 * skips the enabled check that IsUsable adds.
 */
#include "engine/widgets/Control.h"

#include "engine/widgets/graphics/FadeGroup.h"

DEFINE_TYPE(Control);

bool Control::IsAllowed() const {
    if (!state.interactable)
        return false;
    for (UIRect* box = &Box(); box; box = box->ParentRect())
        for (const Widget* widget : box->Widgets())
            if (const auto* group = dynamic_cast<const FadeGroup*>(widget); group && !group->Interactable())
                return false;
    return true;
}

bool Control::IsUsable() const {
    return IsActiveAndEnabled() && IsAllowed();
}

bool Control::TakesTap() {
    if (IsUsable())
        return true;
    ControlHooks::greyedTapped(Ref(this));
    return false;
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    ChangeLook(pressed, IsUsable());
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    ChangeLook(pressed, false);
}

void Control::OnDisable() {
    // Otherwise a control disabled while held would still count as pressed when enabled again.
    pressed = false;
}

void Control::Restyle(PaintStyle& style) const {
    if (!feedback)
        return;
    // Greyed out wins over pressed, so the two tints never multiply together.
    if (!IsAllowed()) {
        style.tint = style.tint * disabledTint;
        style.grayscale |= disabledGrayscale;
    } else if (pressed) {
        style.tint = style.tint * pressedTint;
        style.scale *= pressedScale;
    }
}
