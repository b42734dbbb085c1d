#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/PointerHandlers.h"

/// Raises `down` when its object is pressed and `up` when the press ends, wherever it is released, for a window that
/// times a hold itself. In a template: `<Button PressEvents.down="PointerDown" PressEvents.up="PointerUp"/>`.
class PressEvents : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<> down;
    Event<> up;

    REFLECT(PressEvents, Component, FIELDS(down, up));
};
