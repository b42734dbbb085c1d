/*
 * Runs one soldier through a cycle of seeking, walking and striking. SetTable() stores the base
 * stats, CalculateAbility() derives the final ones, and Init() fills the hit points, so they must
 * be called in that order. The fixed step then decides between standing, walking and attacking,
 * the frame update does the walking, and callbacks from the figure deal the damage and end the
 * attack. Targets come from findOpponent, and a death is reported through died.
 */
#include "battle/actors/entities/EntitySoldier.h"

#include "battle/actors/Situation.h"
#include "battle/actors/entities/EntityBase.h"
#include "flow/state/GameData.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/world/MineRows.h"

DEFINE_TYPE(EntitySoldier);

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

constexpr float kRunSpeed = 2;
constexpr float findDistance = 100;
constexpr float attackDistance = 2;

/// The type of the special abilities that strengthen the soldier who has them.
constexpr int32_t kOwnBonusType = 2;
// In the order of damage, defence and hit points.
constexpr std::array kOwnBonuses{SOLDIER_SPECIAL_1_2, SOLDIER_SPECIAL_1_3, SOLDIER_SPECIAL_2_1};
constexpr std::array kAttackTeamAbilities{SOLDIER_ATTACK_TEAM_ATTACK, SOLDIER_ATTACK_TEAM_DEFENCE,
                                          SOLDIER_ATTACK_TEAM_HP};
using Stats = std::array<BigNumber, 3>;

// For bonuses on top of the whole: 2500 gives 1.25, and 0 changes nothing.
double BonusFactor(int64_t bonus) {
    return 1 + AbilityFactor(static_cast<double>(bonus));
}

void ApplyOwnBonus(Stats& stats, const _SOLDIER_DATA::_SOLDIER_ABILITY& ability) {
    if (const auto stat = std::ranges::find(kOwnBonuses, ability.nID); stat != kOwnBonuses.end())
        stats[stat - kOwnBonuses.begin()] *= BonusFactor(ability.nCount);
    else
        Log::Error("Error Soldier Special Ability Type - id:{0}, type:{1}", ability.nID, ability.nType);
}

void ApplyAttackTeamFactors(Stats& stats) {
    const GameData& game = *GameData::Inst();
    const Shared<_BARRACK_DATA> barrack = game.ArcanaData() ? game.ArcanaData()->Barrack : nullptr;
    for (size_t i = 0; i < stats.size(); ++i) {
        // Here the ability is the whole factor, without the 1 that BonusFactor() adds: 12000 gives
        // 1.2, and 10000 leaves the stat as it is.
        stats[i] *= AbilityFactor(static_cast<double>(game.UserData()->llAbility.At(kAttackTeamAbilities[i])));
        if (barrack)
            stats[i] *= barrack->GetGageAbilityRate();
    }
}

} // namespace

void EntitySoldier::OnCreate() {
    Entity::OnCreate();
    mode.Set(State::None);
    Object()->SetLayer(kCreatureLayer);
    entityBase->OnAttackHit = Bind(this, &EntitySoldier::OnAttackHit);
    entityBase->OnAttackEnd = Bind(this, &EntitySoldier::OnAttackEnd);
}

void EntitySoldier::SetTable(const Shared<_TABLE_ARMY_ABILITY>& tblArmy,
                             const Shared<_TABLE_ARMY_APPEARANCE>& tblArmyAppearance) {
    ResetLook();
    if (tblArmy && tblArmyAppearance) {
        Object()->SetName(tblArmyAppearance->ItemName());
        SetSize(tblArmyAppearance->fUnitsize, tblArmyAppearance->fRadius);
        runSpeed = kRunSpeed;
        baseDamage = tblArmy->dwArmyAbility.At(0).count;
        baseDefence = tblArmy->dwArmyAbility.At(1).count;
        baseHp = tblArmy->dwArmyAbility.At(2).count;
        ChangeShadow();
    }
    EnableNavigation(tblArmyAppearance ? tblArmyAppearance->fRadius : body);
}

void EntitySoldier::CalculateAbility(const Shared<_SOLDIER_DATA::_SOLDIER_ABILITY>& ability,
                                     std::span<const int64_t> addAbility, Team side) {
    // Starts from the base stats each time, so repeated calls do not pile up bonuses. The bonuses
    // multiply: a base of 100 with an own bonus of 2000 and a group bonus of 1000 becomes 100 *
    // 1.2 * 1.1 = 132.
    Stats stats{baseDamage, baseDefence, baseHp};
    if (ability && ability->nType == kOwnBonusType)
        ApplyOwnBonus(stats, *ability);
    for (size_t i = 0; i < std::min(stats.size(), addAbility.size()); ++i)
        stats[i] *= BonusFactor(addAbility[i]);
    if (side == Team::Attack)
        ApplyAttackTeamFactors(stats);
    damage = stats[0];
    defence = stats[1];
    SetmaxHp(stats[2]);
}

void EntitySoldier::Init() {
    mode.Init(State::Init);
}

void EntitySoldier::Init_Init() {
    Sethp(maxHp());
    SetcurrentState(State::Ready);
}

void EntitySoldier::Stop() {
    if (currentState() == State::Die)
        return;
    SetcurrentState(State::None);
    entityBase->Rebind();
}

void EntitySoldier::SetcurrentState(State state) {
    entityBase->SetMove(state == State::Move);
    mode.Set(state);
}

void EntitySoldier::OnUpdate() {
    if (currentState() == State::Move && HasAttackableTarget())
        StepTowards(target->Position(), CreatureStride());
}

void EntitySoldier::Ready_Proc() {
    // Another target is sought only when the present one can no longer be attacked. A target
    // beyond findDistance is kept too, but the soldier stays in Ready.
    if (!HasAttackableTarget() && !(target = FindTarget()))
        return;
    if (IsTargetInReach(attackDistance))
        Attack(0);
    else if (IsTargetWithin(findDistance))
        SetcurrentState(State::Move);
}

void EntitySoldier::Move_Proc() {
    if (!HasAttackableTarget()) {
        target = nullptr;
        SetcurrentState(State::Ready);
    } else if (IsTargetInReach(attackDistance)) {
        Attack(0);
    }
}

void EntitySoldier::Attack(int32_t index) {
    // Any index but 1 means 0. It is stored before the state changes because Attack_Init() reads
    // it.
    attackIndex = index == 1 ? 1 : 0;
    SetcurrentState(HasAttackableTarget() ? State::Attack : State::Ready);
}

void EntitySoldier::Attack_Init() {
    entityBase->SetAttack(attackIndex);
    FaceTarget();
}

void EntitySoldier::OnAttackHit(int32_t) {
    // The target may have died or gone since the attack began, and then the blow is lost. The
    // lower bound of zero keeps a negative damage from healing.
    if (HasAttackableTarget())
        target->SetDamage(Object(), std::max(damage, BigNumber()), HitType::Normal, 0, "FX_Hit", this);
}

void EntitySoldier::OnAttackEnd(int32_t) {
    // An end that arrives after death or Stop() must not bring the soldier back to Ready.
    if (currentState() == State::Attack)
        SetcurrentState(State::Ready);
}

bool EntitySoldier::IsAttackable() const {
    return currentState() != State::Die && currentState() != State::None && Object()->ActiveSelf();
}

void EntitySoldier::SetDamage(const Ref<SceneObject>& attacker, const BigNumber& amount, HitType type, float,
                              const std::string& fx, const Ref<Entity>&) {
    const BigNumber taken = Mitigate(amount, defence);
    if (LoseHp(taken))
        Dead();
    ShowNumber(taken, type, kNumberHeight);
    HitChangeColor();
    PlayHitEffect(attacker, fx);
}

void EntitySoldier::Dead() {
    // A further hit on a dead soldier must not announce the death twice. The state changes before
    // died is called, so whoever hears it already finds the soldier not attackable.
    if (currentState() == State::Die)
        return;
    SetcurrentState(State::Die);
    BeginDying();
    died(this);
}
