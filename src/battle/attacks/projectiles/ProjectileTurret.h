#pragma once

#include "battle/attacks/projectiles/LingeringProjectile.h"

class ProjectileMissile;

/// Stands beside the caster and shoots missiles at the nearest enemy. Its time runs down by only one fixed step for
/// each tick, so it is the count of shots that ends it as a rule.
class ProjectileTurret : public LingeringProjectile {
public:
    void Launch(const Ref<EntityPlayer>& caster) override;
    void Clear() override;
    bool NeedWaitStopFX() const override;

private:
    void OnFixedUpdate() override;
    void Act() override;

    /// One that has ended, or else a new one. It becomes the last of `launchedMissile`.
    Ref<ProjectileMissile> TakeMissile();

    /// The pattern of its shots, which is never launched itself.
    Ref<ProjectileMissile> baseMissile;
    std::vector<Ref<ProjectileMissile>> launchedMissile;

    REFLECT(ProjectileTurret, Projectile, FIELDS(baseMissile));
};
