#pragma once

#include "engine/Prelude.h"

class ParticleSystem;

/// Shakes the camera for each particle that the system on the same object emits near it.
class MateorTrail : public Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<ParticleSystem> m_System;
    /// For each slot, the lifetime that was left a frame ago. More than that means a new particle.
    std::vector<float> tempLifeTime;

    REFLECT(MateorTrail, Component);
};
