/*
 * Runs a summoned fighter as a state machine. Init passes straight to Ready, which looks for a
 * target and chooses between striking and walking; Move closes in, and Attack lasts until the
 * clip's end event leads back to Ready. The fixed step decides, while OnUpdate() does the walking.
 * SetTable() has to come before Init(), since both write `damage` and the later value counts.
 */
#include "battle/actors/entities/EntityConjurant.h"

#include "battle/actors/CreatureStats.h"
#include "battle/actors/Situation.h"
#include "battle/actors/entities/EntityBase.h"
#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/stage/StageManager.h"
#include "engine/base/Random.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"

DEFINE_TYPE(EntityConjurant);

namespace {

/// Around the target.
constexpr float kStrikeRadius = 2;
constexpr float kFullCircle = 360;

} // namespace

void EntityConjurant::OnCreate() {
    Entity::OnCreate();
    mode.Set(State::None);
    Object()->SetTag("Conjurant");
    Object()->SetLayer(kCreatureLayer);
    entityBase->OnAttackHit = Bind(this, &EntityConjurant::OnAttackHit);
    entityBase->OnAttackEnd = Bind(this, &EntityConjurant::OnAttackEnd);
}

void EntityConjurant::SetTable(const Shared<_TABLE_CREATURE>& tbl) {
    Object()->SetName(tbl->Name());
    SetSize(tbl->fUnitsize, tbl->fRadius);
    const CreatureStats stats(*tbl);
    runSpeed = stats.runSpeed;
    damage = stats.attack;
    // Without an AI row, the distances and the pause keep the values they had.
    if (const Shared<_TABLE_AI> ai = TableManager::instance().mTableAI.Find(tbl->dwAIID)) {
        findDistance = ai->finddistance;
        attackDistance = ai->AttackDistance;
        attackDelay = static_cast<float>(ai->ATKDelayTime);
    }
    ChangeShadow();
    EnableNavigation(tbl->fRadius);
}

void EntityConjurant::Init(const BigNumber& dmg) {
    if (const Ref<EntityMyself> summoner = EntityManager::FindMyself()) {
        const Vec2 offset = Random::InUnitDisc();
        Object()->SetPosition(summoner->Position() + Vec3(offset.x, 0, offset.y));
    }
    damage = dmg;
    mode.Init(State::Init);
}

void EntityConjurant::Stop() {
    SetcurrentState(State::None);
    entityBase->Rebind();
}

void EntityConjurant::SetcurrentState(State state) {
    entityBase->SetMove(state == State::Move);
    mode.Set(state);
}

void EntityConjurant::OnUpdate() {
    if (currentState() == State::Move && Situation::InBattle() && HasAttackableTarget())
        StepTowards(target->Position(), CreatureStride());
}

void EntityConjurant::OnFixedUpdate() {
    mode.Proc();
    if (delay > 0)
        delay -= StageManager::FixedDeltaTime();
}

void EntityConjurant::Ready_Proc() {
    if (!Situation::InBattle())
        return;
    if (!HasAttackableTarget() && !(target = EntityManager::instance()->FindTarget(this, Object())))
        return;
    // Striking reach is measured to the target's body, sight to its centre: with an
    // `attackDistance` of 2 and a body of 0.5, it strikes from 2.5 units.
    if (IsTargetInReach(attackDistance))
        Attack(0);
    else if (IsTargetWithin(findDistance))
        Move();
}

void EntityConjurant::Move() {
    SetcurrentState(State::Move);
}

void EntityConjurant::Move_Proc() {
    if (!Situation::InBattle() || !HasAttackableTarget()) {
        target = nullptr;
        SetcurrentState(State::Ready);
    } else if (IsTargetInReach(attackDistance)) {
        Attack(0);
    }
}

void EntityConjurant::Attack(int32_t index) {
    if (!Situation::InBattle() || !HasAttackableTarget())
        return SetcurrentState(State::Ready);
    // Leaves the state as it is while the pause after the last strike lasts: from Ready it waits
    // on the spot, from Move it keeps closing in. Both callers ask again in the next fixed step.
    if (delay > 0)
        return;
    attackIndex = index == 1 ? 1 : 0;
    SetcurrentState(State::Attack);
}

void EntityConjurant::Attack_Init() {
    entityBase->SetAttack(attackIndex);
    FaceTarget();
}

void EntityConjurant::OnAttackHit(int32_t) {
    if (!target)
        return;
    // The circle lies around the target, not around the conjurant, so the target is struck too.
    // Bodies count: an enemy with a body of 0.5 is hit at up to 2.5 units from the target's
    // centre.
    EntityManager::instance()->GetList({}, target->Object(), kStrikeRadius, kFullCircle, listTarget);
    for (const Ref<Entity>& enemy : listTarget)
        enemy->SetDamage(Object(), std::max(damage, BigNumber()), HitType::Normal, 0, "FX_Hit", this);
}

void EntityConjurant::OnAttackEnd(int32_t) {
    // A late event from an earlier clip must not halt a walk that has begun.
    if (currentState() != State::Move)
        SetcurrentState(State::Ready);
}
