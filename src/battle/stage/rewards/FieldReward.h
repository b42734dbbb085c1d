#pragma once

#include "engine/Prelude.h"

class Animator;
class MeshRenderer;
struct Material;

/// A chest that a monster left. When the zone is won it opens, and then flies to the player. It holds nothing: the
/// real rewards come from the server.
class FieldReward : public Component {
public:
    void Init();
    void Open();
    void Take(const Ref<SceneObject>& taker);

private:
    enum class Step : uint8_t { Placed, Opened, Flying, Arrived };

    void OnCreate() override;
    void OnUpdate() override;
    void Fly(float seconds);
    void PlayDueSound(float seconds);
    void SetBurn(float amount);

    /// The part that moves; without it the chest does nothing.
    Ref<SceneObject> goTrail;
    Ref<SceneObject> goGlow;
    Ref<MeshRenderer> skinnedMeshRenderer;
    Ref<Animator> animator;

    Shared<Material> material;
    /// Flights a second, and how far this one has got.
    float uniqueValue = 0;
    float time = 0;
    Step step = Step::Placed;
    /// Until the step's sound.
    float remainTime = 0;
    std::array<Vec3, 4> curveData;

    REFLECT(FieldReward, Component, OPTIONAL_FIELDS(goTrail, goGlow, skinnedMeshRenderer, animator));
};
