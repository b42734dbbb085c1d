/*
 * Flies a missile in every frame and tests for hits on fixed steps. A launch resets the timers and
 * lists, since the same object flies again. Each hit test either explodes the missile or pierces
 * those not yet hit, and piercing may queue a second, delayed hit that later steps deal. The
 * lifetime check ends whatever is still active.
 */
#include "battle/attacks/projectiles/ProjectileMissile.h"

#include "battle/actors/entities/EntityPlayer.h"
#include "battle/effects/FxObject.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/spawning/PoolManager.h"
#include "tables/rows/hero/SkillRows.h"

DEFINE_TYPE(ProjectileMissile);

namespace {

constexpr float kLifetime = 5;
/// Longer than any missile lives.
constexpr float kNever = 100;
constexpr float kExtraHitDelay = 0.2f;
constexpr float kPercent = 0.01f;

// A spiral circles on the spot at first. Then it widens, and its turning slows until it would stop at 5.5 s.
constexpr float kSpiralWindUp = 0.5f;
constexpr float kSpiralDegreesPerSecond = 180;
constexpr float kSpiralSlowingSeconds = 4.5f;

} // namespace

void ProjectileMissile::Launch(const Ref<EntityPlayer>& caster) {
    Launch(caster, caster->Object(), caster->target);
}

void ProjectileMissile::Launch(const Ref<EntityPlayer>& caster, const Ref<SceneObject>& launcher,
                               const Ref<Entity>& target) {
    launchedPosition = launcher->Position();
    Object()->SetPosition(launchedPosition);
    // The height difference is dropped, so the missile flies level even at a target above or
    // below.
    if (target)
        Object()->SetRotation(Quat::LookRotation((target->Position() - launchedPosition).WithY(0)));
    // Zero makes the first fixed step test for hits at once.
    nextDamage = 0;
    elapsedTime = 0;
    Projectile::Launch(caster);
    PlayFX();
    listDelayHit.clear();
    damagedTarget.clear();
}

void ProjectileMissile::PlayFX() {
    Projectile::PlayFX();
    PlayVariant(markFX, fileMarkFX);
}

void ProjectileMissile::Clear() {
    markFX.Release();
    damagedTarget.clear();
    listDelayHit.clear();
    Projectile::Clear();
}

void ProjectileMissile::OnDestroy() {
    markFX.Release();
    Projectile::OnDestroy();
}

void ProjectileMissile::OnUpdate() {
    if (tblSkill->dwID == SpecialSkill::kSpiral)
        Spiral(StageManager::DeltaTime());
    else
        Advance(StageManager::DeltaTime());
}

void ProjectileMissile::Advance(float seconds) {
    Object()->SetPosition(Position() + Object()->Forward() * (speed * seconds));
}

// Turning about the launch point also turns the heading, so each Advance leaves along a new
// direction and the circle widens. The rate is 180 degrees per second at 1 s and 90 at 3.25 s; the
// lifetime of 5 s ends the flight before the turning could reverse.
void ProjectileMissile::Spiral(float seconds) {
    float degreesPerSecond = kSpiralDegreesPerSecond;
    if (elapsedTime > kSpiralWindUp) {
        Advance(seconds);
        degreesPerSecond *= (elapsedTime - 1) / -kSpiralSlowingSeconds + 1;
    }
    Object()->RotateAround(launchedPosition, Vec3::Up(), degreesPerSecond * seconds);
}

void ProjectileMissile::OnFixedUpdate() {
    const float step = StageManager::FixedDeltaTime();
    elapsedTime += step;
    if (elapsedTime > kLifetime) {
        TimeOver();
        return;
    }
    // Comes before the hit test, so that a hit queued in this step does not lose a step of its
    // delay.
    DealDelayedHits(step);

    nextDamage -= step;
    if (nextDamage > 0)
        return;
    if (FindVictims()) {
        if (missileType == MISSILETYPE::EXPLODE) {
            Explode();
            // Skips the addition below, which would alter the wait that Explode has set.
            return;
        }
        Pierce();
    }
    nextDamage += damageInterval;
}

void ProjectileMissile::DealDelayedHits(float step) {
    // A hit that ends the battle empties the list.
    for (size_t i = listDelayHit.size(); i-- > 0 && !listDelayHit.empty();) {
        listDelayHit[i].delay -= step;
        if (listDelayHit[i].delay > 0)
            continue;
        // Moved out and erased before it is dealt, because dealing can empty the list and would
        // destroy an entry still in use.
        const DelayHit due = std::move(listDelayHit[i]);
        listDelayHit.erase(listDelayHit.begin() + static_cast<ptrdiff_t>(i));
        if (due.target && due.target->IsAttackable())
            due.blow.Deal(due.target, Object(), attacker);
    }
}

void ProjectileMissile::Pierce() {
    // Both hits share one roll. A roll of 200 with a scale of 1.5 and an extra 50 percent deals
    // 300 now and 100 after 0.2 s.
    Blow blow = RollRawBlow();
    Blow extra = blow;
    blow.damage *= damageScale;
    extra.damage *= tblExceedLimits ? static_cast<float>(tblExceedLimits->dwExtraDamage) * kPercent : 0;

    // Tests overlap along the flight, so without this a victim would be hit again every
    // damageInterval.
    std::erase_if(listTarget, [this](const Ref<Entity>& enemy) { return std::ranges::count(damagedTarget, enemy); });
    for (const Ref<Entity>& victim : listTarget) {
        damagedTarget.push_back(victim);
        if (extra.damage.Number() != 0)
            listDelayHit.push_back({kExtraHitDelay, victim, extra});
    }
    blow.Deal(listTarget, Object(), attacker);
    PlayHitSound();
}

void ProjectileMissile::Explode() {
    // One blast takes the place of an effect on each victim.
    Blow blow = RollBlow();
    blow.hitFX.clear();
    Strike(blow);
    if (const Ref<FxObject> blast = PoolManager::instance()->InstancePopFX(hitFX)) {
        blast->Object()->SetPosition(Position() + Vec3::Up());
        blast->Object()->SetRotation(Quat::LookRotation(-Object()->Forward()));
        blast->Play();
    }

    StopFX();
    // A mark still held keeps the object active with hit tests put off, until the lifetime runs
    // out.
    if (markFX.IsHeld())
        nextDamage = kNever;
    else
        TimeOver();
}
