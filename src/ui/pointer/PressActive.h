#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/PointerHandlers.h"

/// Shows `target` while its own object is held, and for `offTimer` seconds after.
class PressActive : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<SceneObject> target;
    float offTimer = 2;
    /// When it was released, unscaled.
    double uptime = 0;

    REFLECT(PressActive, Component, FIELDS(target, offTimer));
};
