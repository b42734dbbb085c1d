#pragma once

#include "engine/Prelude.h"

/// Keeps its object on the walkable area and softly apart from other agents, once a frame after OnUpdate(). It finds
/// no paths: the game moves the object itself.
class NavAgent final : public Component {
public:
    /// An agent with None passes through the others. The other qualities are all alike.
    NESTED_ENUM(Avoidance, None, Low, Medium, Good, High);

    /// Puts the object on the walkable point nearest to `position`, or at `position` if none is near.
    void Warp(Vec3 position);

    /// Grows with the object's scale.
    float radius = 0.5f;
    /// Of two agents that overlap, the one with the higher number gives way; equals share.
    int32_t priority = 50;
    Avoidance avoidance = Avoidance::High;

private:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(NavAgent, Component, FIELDS(radius, priority, avoidance));
};
