#pragma once

#include "engine/Prelude.h"

class Control;

/// Says why a control that is greyed out does nothing when it is tapped. If a condition lock (UICondition) on the
/// control's object or above it is still locked and can say what unlocks it, the nearest such lock does; otherwise the
/// nearest GreyedHint shows its message as a notice. The theme's style `unbuilt` gives one, which says that the window
/// is still to come, for a control whose window a later version is to bring.
class GreyedHint : public Component {
public:
    /// For the engine's controls.
    static void Answer(Ref<Control> control);

    std::string message;

    REFLECT(GreyedHint, Component, FIELDS(message));
};
