#pragma once

#include "engine/Prelude.h"

class ParticleSystem;

/// An effect as the pool hands it out: the particle system on the same object, with those below it.
class FxObject : public Component {
public:
    /// The layer that the effect option hides. Creating an effect puts all of it there.
    static constexpr int32_t kLayer = 13;

    void Play();
    /// Ends the effect at once, and deactivates it.
    void StopClear();
    /// Whether it goes back to the pool when it has run out, or only deactivates.
    void SetStopCallback(bool ret);
    void SetPlayOnAwake(bool play);
    bool IsLoop() const;
    bool IsPlaying() const;
    /// Takes the template's pose again, within a new parent.
    void InitTransform();

    float SimulationSpeed() const { return simulationSpeed; }
    void SetSimulationSpeed(float value);

    /// The real time after which the pool may destroy it while it lies unused.
    float lastTime = 0;

private:
    void OnCreate() override;
    void OnParticlesStopped();
    /// Also there before OnCreate(), which an inactive effect has not had.
    Ref<ParticleSystem> MainSystem() const;

    bool onStopped = false;
    std::vector<Ref<ParticleSystem>> particles;
    float simulationSpeed = 1;
    Vec3 initPosition;
    Quat initRotation;

    REFLECT(FxObject, Component);
};
