#pragma once

#include "ui/panels/InterBase.h"

/// Blocks the pointer while a request is under way: `Show(true)` before sending, `Show(false)` on the reply.
class InterWait : public InterBase {
public:
    static constexpr float kDefaultTime = 2;

    /// Showing is immediate. Hiding happens in the next frame, and so undoes a show that follows it in this one.
    /// After `time` seconds the overlay runs `actionTimeout` and hides itself.
    static void Show(bool bActive, bool bIndicator = false, float time = kDefaultTime, Callback<> actionTimeout = {});

    void SetActive(bool bActive, bool bIndicator, float time, Callback<> timedOut);
    void InvokeTimeout();

private:
    Ref<SceneObject> goIndicator;
    Callback<> actionTimeout;

    REFLECT(InterWait, InterBase, FIELDS(goIndicator), OPERATIONS(InvokeTimeout));
};
