#pragma once

#include "engine/Prelude.h"

class Control;

/// Says why a control that is greyed out does nothing when it is tapped. If a condition lock (UICondition) on the
/// control's object or above it is still locked and can say what unlocks it, the nearest such lock does; otherwise the
/// nearest GreyedHint shows its message as a notice.
class GreyedHint : public Component {
public:
    /// For the engine's controls.
    static void Answer(Ref<Control> control);

    std::string message;

    REFLECT(GreyedHint, Component, FIELDS(message));
};
