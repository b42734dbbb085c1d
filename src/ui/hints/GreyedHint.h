#pragma once

#include "engine/Prelude.h"

class Control;

/// Says why a control that is greyed out does nothing when it is tapped. If a condition lock (UICondition) on the
/// control's object or above it is still locked and can say what unlocks it, the nearest such lock does; otherwise the
/// nearest GreyedHint with something to say shows it as a notice.
class GreyedHint : public Component {
public:
    /// For the engine's controls.
    static void Answer(Ref<Control> control);
    /// Gives the control on `object` the reason why it is greyed out at the moment, which goes before the template's
    /// message; an empty one takes it back. For a control that code greys out for more than one reason.
    static void Say(const Ref<SceneObject>& object, std::string reason);
    static void Say(const Ref<Component>& control, std::string reason) {
        if (control)
            Say(control->Object(), std::move(reason));
    }

    /// What the template says.
    std::string message;
    /// What the code says.
    std::string reason;

    /// The reason, or else the message.
    const std::string& Words() const { return reason.empty() ? message : reason; }

    REFLECT(GreyedHint, Component, FIELDS(message, reason));
};
