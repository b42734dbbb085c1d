/*
 * Fires pooled missiles at the nearest enemy from a spot beside the caster. OnFixedUpdate counts
 * down to each tick, and Act then takes a missile, sets it up and launches it. Missiles in flight
 * belong to the turret, so clearing it and waiting for its effects cover them too.
 */
#include "battle/attacks/projectiles/ProjectileTurret.h"

#include "battle/actors/entities/EntityPlayer.h"
#include "battle/attacks/projectiles/ProjectileMissile.h"
#include "battle/stage/StageManager.h"
#include "engine/base/Random.h"

DEFINE_TYPE(ProjectileTurret);

namespace {

constexpr float kDistanceFromCaster = 2;

} // namespace

void ProjectileTurret::Launch(const Ref<EntityPlayer>& caster) {
    // Flattened and then normalised, the offset is exactly 2 long and keeps the caster's height.
    Object()->SetPosition(caster->Position() + Random::InUnitSphere().WithY(0).Normalized() * kDistanceFromCaster);
    Begin(caster, count);
}

void ProjectileTurret::Clear() {
    for (const Ref<ProjectileMissile>& missile : launchedMissile)
        missile->Clear();
    LingeringProjectile::Clear();
}

bool ProjectileTurret::NeedWaitStopFX() const {
    return Projectile::NeedWaitStopFX() ||
           std::ranges::any_of(launchedMissile, [](const auto& missile) { return missile->NeedWaitStopFX(); });
}

void ProjectileTurret::OnFixedUpdate() {
    nextDamage -= StageManager::FixedDeltaTime();
    if (nextDamage <= 0)
        Tick();
}

void ProjectileTurret::Act() {
    target = FindNearestEnemy();
    // Without an enemy in sight the tick uses up time but no shot.
    if (IsInSight(target)) {
        const Ref<ProjectileMissile> missile = TakeMissile();
        missile->SetTable(tblSkill, tblExceedLimits);
        missile->SetLevel(Level());
        missile->damageScale = damageScale;
        missile->Launch(attacker, Object(), target);
        --remainCount;
    }
    remainTime -= StageManager::FixedDeltaTime();
}

Ref<ProjectileMissile> ProjectileTurret::TakeMissile() {
    const auto idle =
        std::ranges::find_if(launchedMissile, [](const auto& missile) { return !missile->Object()->ActiveSelf(); });
    if (idle == launchedMissile.end())
        launchedMissile.push_back(Instantiate(baseMissile, Object()));
    else
        std::rotate(idle, idle + 1, launchedMissile.end());
    return launchedMissile.back();
}
