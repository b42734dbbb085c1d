/*
 * Runs a damage area whose type decides where it is placed and how it moves. Launch picks the
 * target and the place, OnUpdate moves the area or its victims in every frame, and OnFixedUpdate
 * counts time down and calls Tick, which pulses through Act. The victims of a pulse stay in
 * listTarget, where the pull and the auras find them.
 */
#include "battle/attacks/projectiles/ProjectileObject.h"

#include "battle/actors/entities/EntityMonster.h"
#include "battle/actors/entities/EntityPlayer.h"
#include "battle/stage/StageManager.h"
#include "engine/audio/Audio.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/SkillRows.h"

DEFINE_TYPE(ProjectileObject);

namespace {

constexpr float kOrbitRadius = 3;
constexpr float kOrbitDegreesPerSecond = 180;
/// A black hole leaves alone whoever's body is this near.
constexpr float kCalmRadius = 1.5f;

// Aura types.
constexpr int32_t kAuraOnVictims = 3;
constexpr int32_t kAuraOnCaster = 14;

// The angle follows the time left, at two seconds a circle: 0 s is 3 units behind the centre, 1 s
// is 3 units in front.
Vec3 OrbitOffset(float secondsLeft) {
    return Quat::Euler(0, secondsLeft * kOrbitDegreesPerSecond, 0) * Vec3::Back() * kOrbitRadius;
}

} // namespace

void ProjectileObject::Launch(const Ref<EntityPlayer>& caster) {
    target = caster;
    // TARGET falls back to the caster when there is no target, as its position is read below. FIND
    // may start with none and searches on the fixed steps.
    if (projectileType == PROJECTILETYPE::FIND || (projectileType == PROJECTILETYPE::TARGET && caster->target))
        target = caster->target;

    Vec3 place = projectileType == PROJECTILETYPE::TARGET ? target->Position() : caster->Position();
    if (projectileType == PROJECTILETYPE::ROTATE)
        place += OrbitOffset(duration);
    Object()->SetPosition(place);
    // A volley spends its count on the number of its projectiles.
    Begin(caster, SpecialSkill::IsVolley(tblSkill->dwID) ? 1 : count);
}

void ProjectileObject::Clear() {
    Audio::Stop(playingSkillSound);
    LingeringProjectile::Clear();
}

void ProjectileObject::OnUpdate() {
    if (!target)
        return;
    const float stride = speed * StageManager::DeltaTime();
    switch (projectileType) {
    case PROJECTILETYPE::POSITION:
    case PROJECTILETYPE::TARGET: break;
    case PROJECTILETYPE::FOLLOW: Object()->SetPosition(target->Position()); break;
    case PROJECTILETYPE::FIND: Object()->SetPosition(MoveTowards(Position(), target->Position(), stride)); break;
    case PROJECTILETYPE::ROTATE: Object()->SetPosition(target->Position() + OrbitOffset(remainTime)); break;
    case PROJECTILETYPE::BLACKHOLE:
        // These are the finds of the last pulse, pulled in every frame until the next search.
        for (const Ref<Entity>& victim : listTarget)
            if (victim && victim->IsAttackable())
                Pull(*victim, stride);
        break;
    }
}

void ProjectileObject::Pull(Entity& victim, float distance) const {
    const Vec3 inwards = Position() - victim.Position();
    if (inwards.Length() - victim.body <= kCalmRadius)
        return;
    float step = std::min(inwards.Length(), distance);
    if (const auto* monster = dynamic_cast<const EntityMonster*>(&victim))
        step *= 1 - monster->resistKnockback;
    if (step != 0)
        victim.Object()->SetPosition(victim.Position() + inwards.WithY(0).Normalized() * step);
}

void ProjectileObject::OnFixedUpdate() {
    if (projectileType == PROJECTILETYPE::FIND) {
        if (!target || !target->IsAttackable())
            target = FindNearestEnemy();
        // Without a target OnUpdate does nothing, so the area waits in place until an enemy comes
        // into sight.
        if (!IsInSight(target))
            target = nullptr;
    }

    const float step = StageManager::FixedDeltaTime();
    nextDamage -= step;
    if (!IsSpent()) {
        remainTime -= step;
        // Reached once, when time runs out. Linger resets nextDamage, so the Tick below does not
        // end the area in this same step.
        if (IsSpent())
            Linger();
    }
    if (nextDamage <= 0)
        Tick();
}

void ProjectileObject::Act() {
    if (!FindVictims())
        return;
    const Blow blow = RollBlow();
    Strike(blow);
    // A miss uses up the count too, but brings no aura.
    --remainCount;
    if (blow.damageType != HitType::Miss)
        ApplyAura();
}

void ProjectileObject::ApplyAura() const {
    const Shared<_TABLE_AURA> aura = TableManager::instance().mTableAura.Find(Values().auraID);
    if (!aura)
        return;
    if (aura->dwType == kAuraOnCaster)
        attacker->AddAura(aura);
    else if (aura->dwType == kAuraOnVictims)
        for (const Ref<Entity>& victim : listTarget)
            victim->AddAura(aura);
}
