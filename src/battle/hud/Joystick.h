#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/PointerHandlers.h"

class UIRect;

/// The stick that steers the hero. Its own rectangle is the pad, and the knob follows one finger within it.
class Joystick : public Component, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnDisable() override { Release(); }
    void Release();

    Ref<UIRect> knob;
    std::optional<int32_t> finger;
    bool steering = false;

    REFLECT(Joystick, Component, FIELDS(knob));
};
