#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/PointerHandlers.h"

/// Repeats while its object is held: at the press, after half a second, and then every `tic` seconds.
class PressTicEvent : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void InvokeTic();

    bool IsPressed() const { return bPress; }
    /// The calls of the present press.
    int32_t Count() const { return count; }
    /// The presses that have ended since it was last enabled.
    int32_t Done() const { return done; }

    /// Answers whether to go on; false ends the press.
    Delegate<bool()> onPressTic;
    Callback<> onPressDone;
    float tic = 0.1f;
    /// For a button in a list: a short press calls at its release, and not at all if it became a drag.
    bool skipEventDown = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Release();

    bool bPress = false;
    float time = 0;
    int32_t count = 0;
    int32_t done = 0;

    REFLECT(PressTicEvent, Component, FIELDS(tic, skipEventDown));
};
