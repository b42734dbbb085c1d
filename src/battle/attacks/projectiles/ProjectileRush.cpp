/*
 * Dashes the caster through its target, several times if the count allows. The state machine goes
 * from RUSH through AFTERHIT to DELAY, then back to RUSH for another dash or on to FINISH.
 * OnUpdate moves projectile and caster together during the two dash states, while fixed steps
 * decide when a state ends. The blow falls on leaving RUSH.
 */
#include "battle/attacks/projectiles/ProjectileRush.h"

#include "battle/actors/entities/EntityPlayer.h"
#include "battle/stage/StageManager.h"

DEFINE_TYPE(ProjectileRush);

namespace {

/// How far short of the target's body the blow falls.
constexpr float kStrikeGap = 1;
constexpr float kFinishSeconds = 1;

} // namespace

void ProjectileRush::SetTable(const Shared<_TABLE_SKILL>& tbl, const Shared<_TABLE_SKILL_EXCEEDLIMITS>& tbl2) {
    Projectile::SetTable(tbl, tbl2);
    count = Values().applyCount;
    attackDistance = Values().castRange;
}

void ProjectileRush::Launch(const Ref<EntityPlayer>& caster) {
    Projectile::Launch(caster);
    // Without a target the hit must not fall where the last dash ended.
    Object()->SetPosition(caster->Position());
    target = caster->target;
    remainCount = count;
    mode.Init(STATE::RUSH);
}

void ProjectileRush::OnUpdate() {
    if (!attacker || (currentState() != STATE::RUSH && currentState() != STATE::AFTERHIT))
        return;
    Object()->SetPosition(Position() + direction * (speed * StageManager::DeltaTime()));
    attacker->Object()->SetPosition(Position());
    attacker->Object()->SetRotation(Object()->Rotation());
}

void ProjectileRush::OnFixedUpdate() {
    if (attacker)
        mode.Proc();
}

void ProjectileRush::RUSH_Init() {
    // Counted at the start, so a count of 3 allows three dashes, the one without a target
    // included.
    --remainCount;
    if (!target) {
        attacker->StopAction(aniID);
        SetcurrentState(STATE::DELAY);
        return;
    }
    startPosition = attacker->Position();
    attacker->Object()->LookAt(target->Position().WithY(startPosition.y));
    Object()->SetPosition(startPosition);
    Object()->SetRotation(attacker->Object()->Rotation());

    const Vec3 path = target->Position() - startPosition;
    const float reach = target->body + kStrikeGap;
    direction = path.Normalized();
    // For a target 6 away with a body of 0.5, reach is 1.5: the blow falls after 4.5, and 3 more
    // carry the caster 1.5 past the target. A target already within reach is dashed at over the
    // full distance.
    hitDistance = path.Length() > reach ? path.Length() - reach : path.Length();
    afterHitDistance = 2 * reach;
    rushTime = SecondsFor(hitDistance);

    // Avoidance would steer the two apart, and the dash has to pass through. AFTERHIT_Term turns
    // it on again.
    attacker->SetObstacleAvoidanceType(NavAgent::Avoidance::None);
    target->SetObstacleAvoidanceType(NavAgent::Avoidance::None);
    PlayFX();
}

bool ProjectileRush::StepUntil(float distance) {
    rushTime -= StageManager::FixedDeltaTime();
    // The time limit ends a dash that does not cover its distance.
    return rushTime < 0 || Distance(Position(), startPosition) >= distance;
}

void ProjectileRush::RUSH_Proc() {
    if (!StepUntil(hitDistance))
        return;
    rushTime = SecondsFor(afterHitDistance);
    SetcurrentState(STATE::AFTERHIT);
}

void ProjectileRush::RUSH_Term() {
    const Blow blow = RollBlow();
    FindVictims();
    Strike(blow);
}

void ProjectileRush::AFTERHIT_Proc() {
    // Distance still counts from the start of the dash, so both parts are added: 4.5 + 3 = 7.5.
    if (StepUntil(hitDistance + afterHitDistance))
        SetcurrentState(STATE::DELAY);
}

void ProjectileRush::AFTERHIT_Term() {
    StopFX();
    attacker->StopAction(aniID);
    attacker->SetObstacleAvoidanceType(NavAgent::Avoidance::Medium);
    if (target)
        target->SetObstacleAvoidanceType(NavAgent::Avoidance::Medium);
}

void ProjectileRush::DELAY_Proc() {
    elapsedTime += StageManager::FixedDeltaTime();
    if (elapsedTime < interval)
        return;
    if (remainCount > 0 && !attacker->IsDead() && AcquireNextTarget()) {
        attacker->SetAction(aniID);
        SetcurrentState(STATE::RUSH);
    } else {
        SetcurrentState(STATE::FINISH);
    }
}

bool ProjectileRush::AcquireNextTarget() {
    // A target that can still be attacked is kept, even if another enemy is nearer. One beyond the
    // cast range ends the series.
    if (!target || !target->IsAttackable())
        target = FindNearestEnemy();
    return target && Distance(target->Position(), attacker->Position()) <= attackDistance;
}

void ProjectileRush::FINISH_Init() {
    elapsedTime = 0;
    attacker->OnAttackEnd(0);
    listTarget.clear();
}

void ProjectileRush::FINISH_Proc() {
    elapsedTime += StageManager::FixedDeltaTime();
    // The object stays active for at least a second, and longer while its effect plays out.
    if (elapsedTime >= kFinishSeconds && !NeedWaitStopFX())
        TimeOver();
}
