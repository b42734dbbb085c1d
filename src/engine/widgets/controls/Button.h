/*
 * A control that turns accepted taps into an event, for listeners to act on.
 */
#pragma once

#include "engine/widgets/Control.h"

class Button : public Control, public ClickHandler {
public:
    Button() : Control(kButtonPressedScale) {}

    Event<> click;

    void OnPointerClick(const PointerEvent& event) override;

    REFLECT(Button, Control, FIELDS(click));
};
