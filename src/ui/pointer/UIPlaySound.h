#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/PointerHandlers.h"

/// Plays a sound when its object is pressed.
class UIPlaySound : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

    /// Left empty, the usual sound of a tab or a button.
    std::string audioID;

private:
    void OnCreate() override;

    REFLECT(UIPlaySound, Component, FIELDS(audioID));
};
