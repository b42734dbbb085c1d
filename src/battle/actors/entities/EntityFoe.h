#pragma once

#include "battle/actors/effects/WornEffect.h"
#include "battle/actors/entities/Entity.h"

class ShaderPropertyInfo;

/// What monsters and mine soldiers share: they flash when hit, and fall and dissolve when they die.
class EntityFoe : public Entity {
public:
    void BurnCutoff();
    virtual void HitChangeColor();
    /// Gives the effects that it wears back to the pool.
    virtual void DeleteFx() { fxDead.Release(); }

protected:
    static constexpr float kNumberHeight = 2;

    void OnDestroy() override { DeleteFx(); }

    /// Undoes any flash or dissolve.
    void ResetLook();
    void BeginDying();
    /// One fixed step of dying, which brings the two notices below in their turn.
    void Die_Proc();
    virtual void OnDissolving() {}
    virtual void OnGone() = 0;

private:
    enum class DieStep : uint8_t { Falling, Dissolving, Gone };

    WornEffect fxDead;
    Ref<ShaderPropertyInfo> shaderPropertyInfo;
    float elapsedTime = 0;
    DieStep dieStep = DieStep::Falling;

    REFLECT(EntityFoe, Entity, OPERATIONS(Die_Proc));
};
