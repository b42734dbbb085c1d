#pragma once

#include "engine/Prelude.h"

class EntityPlayer;
class NavAgent;

/// Drops an actor from the air onto a point, and disables itself on landing.
class WarpToTarget : public Component {
public:
    /// The fall starts at `position` + `offset`.
    void Thump(const Ref<EntityPlayer>& player, Vec3 position, Vec3 offset, float dropTime);

private:
    void OnFixedUpdate() override;
    void OnDisable() override;

    /// Off during the fall, or it would hold the actor on the ground.
    Ref<NavAgent> navMeshAgent;
    Vec3 destPosition;
    Vec3 warpPosition;
    float duration = 0;
    float elapsedTime = 0;
    Ref<EntityPlayer> target;

    REFLECT(WarpToTarget, Component);
};
