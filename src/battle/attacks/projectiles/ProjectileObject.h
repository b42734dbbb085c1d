#pragma once

#include "battle/attacks/projectiles/LingeringProjectile.h"

/// An area that pulses damage. A pulse that finds nobody uses up none of its count.
class ProjectileObject : public LingeringProjectile {
public:
    /// It stays where the caster stood, stays where the target stood, goes with the caster, chases enemies, circles the
    /// caster, or stays and pulls its victims in.
    NESTED_ENUM(PROJECTILETYPE, POSITION, TARGET, FOLLOW, FIND, ROTATE, BLACKHOLE);

    void Launch(const Ref<EntityPlayer>& caster) override;
    void Clear() override;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void Act() override;

    void Pull(Entity& victim, float distance) const;
    void ApplyAura() const;

    PROJECTILETYPE projectileType = PROJECTILETYPE::POSITION;

    REFLECT(ProjectileObject, Projectile, FIELDS(projectileType));
};
