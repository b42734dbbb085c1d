#pragma once

#include "engine/Prelude.h"

/// Counts unscaled seconds down while it is shown, and reports once when less than one is left.
class EventTimer : public Component {
public:
    void Set62() { remainTime = 62; }
    void Set10() { remainTime = 10; }

    /// Set it to start another countdown.
    float remainTime = 1;
    Callback<Ref<EventTimer>> onDone;

private:
    void OnUpdate() override;

    /// The whole minutes last seen, or in the last minute the whole seconds; -1 before a countdown's first frame.
    int32_t lastTime = -1;
    /// What the last frame left of the countdown.
    float left = 0;

    REFLECT(EventTimer, Component, FIELDS(remainTime), OPERATIONS(Set62, Set10));
};
