#pragma once

#include "battle/attacks/projectiles/Projectile.h"

/// Flies on for five seconds, and either hits everyone in its way once or explodes on the first.
class ProjectileMissile : public Projectile {
public:
    NESTED_ENUM(MISSILETYPE, PIERCE, EXPLODE);

    /// From the caster towards its target.
    void Launch(const Ref<EntityPlayer>& caster) override;
    /// Without a target it keeps its facing.
    void Launch(const Ref<EntityPlayer>& caster, const Ref<SceneObject>& launcher, const Ref<Entity>& target);
    void Clear() override;

private:
    /// The second hit of a piercing missile whose limit is broken.
    struct DelayHit {
        float delay = 0;
        Ref<Entity> target;
        Blow blow;
    };

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;
    void PlayFX() override;

    void Advance(float seconds);
    void Spiral(float seconds);
    void DealDelayedHits(float step);
    void Pierce();
    void Explode();

    /// Seconds to the next hit test.
    float nextDamage = 0;
    MISSILETYPE missileType = MISSILETYPE::PIERCE;
    Vec3 launchedPosition;
    /// A second effect, which outlasts an explosion.
    std::string fileMarkFX;
    CarriedEffect markFX;
    /// Those pierced already.
    std::vector<Ref<Entity>> damagedTarget;
    float elapsedTime = 0;
    float damageInterval = 0.1f;
    std::vector<DelayHit> listDelayHit;

    REFLECT(ProjectileMissile, Projectile, FIELDS(missileType, fileMarkFX, damageInterval));
};
