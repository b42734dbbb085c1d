/*
 * Holds the clockwork of projectiles that act repeatedly. Begin fills the counters, a subclass
 * runs nextDamage and remainTime down, and Tick acts, waits or ends.
 */
#include "battle/attacks/projectiles/LingeringProjectile.h"

namespace {

constexpr float kLingerSeconds = 1;

} // namespace

void LingeringProjectile::SetTable(const Shared<_TABLE_SKILL>& tbl, const Shared<_TABLE_SKILL_EXCEEDLIMITS>& tbl2) {
    Projectile::SetTable(tbl, tbl2);
    duration = Values().duration;
    count = Values().applyCount;
}

void LingeringProjectile::Clear() {
    remainTime = 0;
    Projectile::Clear();
}

void LingeringProjectile::Begin(const Ref<EntityPlayer>& caster, int32_t acts) {
    remainCount = acts;
    remainTime = duration;
    nextDamage = 0;
    Projectile::Launch(caster);
    // Without a duration the launch ends within this call, before any tick.
    if (duration != 0)
        PlayFX();
    else
        TimeOver();
}

void LingeringProjectile::Tick() {
    // Added, not assigned, so an overshoot carries over: -0.01 with an interval of 0.5 gives 0.49.
    nextDamage += interval;
    if (!IsSpent()) {
        Act();
        if (IsSpent())
            Linger();
    } else if (!NeedWaitStopFX()) {
        TimeOver();
    }
}

void LingeringProjectile::Linger() {
    StopFX();
    // Replaces the interval that Tick has just added.
    nextDamage = kLingerSeconds;
}
