/*
 * Turns the player's record into battle numbers and settles the hits it deals and takes.
 * UpdateAbility() must run after the abilities change, because it caches the damages, hit rate and
 * critical bounds that GetDamage() rolls against. The element bonus and the zone's factor are read
 * afresh for each hit that lands.
 */
#include "battle/actors/Situation.h"
#include "battle/actors/entities/EntityPlayer.h"
#include "battle/attacks/SkillInfo.h"
#include "battle/sound/AnimationSpeedController.h"
#include "engine/base/Random.h"
#include "flow/state/GameData.h"
#include "modes/master/InterDungeonMaster.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/contents/RaidInfo.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

constexpr float kNumberHeight = 1;
constexpr float kKnockbackSeconds = 0.5f;

/// The share of the attack animation's speed that the ability decides; the rest is fixed.
constexpr float kAttackSpeedShare = 0.7f;
constexpr float kSkillAnimationSpeed = 1.2f;

/// For the elements 1 to 6.
constexpr std::array kElementDamage{METAL_SKILL_DAMAGE_INCREASE,  FIRE_SKILL_DAMAGAE_INCREASE,
                                    ICE_SKILL_DAMAGE_INCREASE,    LIGHTNING_SKILL_DAMAGE_INCREASE,
                                    DIVINE_SKILL_DAMAGE_INCREASE, DARKNESS_SKILL_DAMAGAE_INCREASE};
/// In the order of their bounds.
constexpr std::array kCriticalTypes{HitType::Hiper, HitType::Super, HitType::Critical};

int32_t RollChance() {
    return Random::Range(0, kWholeAbility);
}

// Takes a share of a chance: 3000 of the whole 10000 gives 3000, and 5000 of that gives 1500. The
// product is a double, so it cannot overflow an int32_t.
int32_t ShareOf(int32_t chance, int64_t ability) {
    return TruncateToInt(AbilityFactor(chance * static_cast<double>(ability)));
}

// GetAbility() caps only the first ability of each pair, so the second can lift the sum above the
// cap.
float SpeedFactor(const EntityPlayer& player, eABILITY capped, eABILITY uncapped) {
    return static_cast<float>(
        AbilityFactor(static_cast<double>(WrappingAdd(player.GetAbility(capped), player.GetAbility(uncapped)))));
}

// The first match decides, and factors are not combined. A PvP or raid zone without its info falls
// through to the later checks.
float ZoneDamageFactor(const GameData& game) {
    if (Situation::InPvp() && game.PvpInfo())
        return game.PvpInfo()->skillDownValue;
    if (Situation::InRaid() && game.RaidInfo())
        return game.RaidInfo()->skillDownValue;
    if (game.zoneType == Zelqor::Enum::ZONETYPE_DUNGEONMASTER)
        return InterDungeonMaster::skillDownValue;
    return 1;
}

} // namespace

// The record

int64_t EntityPlayer::GetAbility(eABILITY ability) const {
    const int64_t value = ReadAbility(ability);
    if (ability == MOVE_SPEED)
        return std::min<int64_t>(value, GameData::MAX_MOVE_SPEED);
    if (ability == ATTACK_SPEED)
        return std::min<int64_t>(value, GameData::MAX_ATTACK_SPEED);
    return value;
}

int64_t EntityPlayer::ReadAbility(eABILITY ability) const {
    return playerData ? playerData->llAbility.At(ability) : 0;
}

BigNumber EntityPlayer::GetLastAbility(eLASTABILITY ability) const {
    return playerData ? BigNumber(playerData->LastAbility.At(ability)) : BigNumber();
}

int32_t EntityPlayer::GetEquipItem(int32_t slot) const {
    return playerData ? playerData->EquipItem.At(slot) : 0;
}

SharedList<uint32_t> EntityPlayer::GetEquipSkill(int32_t) const {
    return playerData ? playerData->EquipSKill : nullptr;
}

Shared<_SKILL_DATA> EntityPlayer::GetSkillData(uint32_t skillID) const {
    return SkillRecords().Find([&](const Shared<_SKILL_DATA>& skill) { return skill && skill->nSkillID == skillID; });
}

SharedList<Shared<_SKILL_DATA>> EntityPlayer::SkillRecords() const {
    return playerData ? playerData->SkillData : nullptr;
}

// Battle stats

void EntityPlayer::UpdateAbility() {
    // Current hit points are cut to a lower maximum but not raised with a higher one: 500 of 1000
    // become 400 of 400, or stay 500 of 2000.
    if (const BigNumber health = GetLastAbility(LASTABILITY_HP); health != maxHp()) {
        SetmaxHp(health);
        Sethp(std::min(hp(), health));
    }

    const GameData& game = *GameData::Inst();
    const float attackFactor = IsMyself() ? game.PlayerDecreaseAttack() : 1;
    // The index is both the place in damages and the eLASTABILITY value, so the first four values
    // of that enum must stay normal, critical, super and hiper.
    for (size_t type = 0; type < damages.size(); ++type)
        damages[type] = GetLastAbility(static_cast<eLASTABILITY>(type)) * attackFactor;

    runSpeed = SpeedFactor(*this, MOVE_SPEED, MOVE_SPEED_2) * baseMoveSpeed;
    ApplyAnimationSpeeds();

    const float hitFactor = IsMyself() ? game.PlayerDecreaseHitRate() : 1;
    hitRate = TruncateToInt(hitFactor * static_cast<float>(GetAbility(HITRATE)));
    auto& [hiper, super, critical] = criticalRate;
    // Each rate is a share of the one before, so the order of these three lines matters. Abilities
    // of 3000, 5000 and 2000 give critical 3000, super 1500 and hiper 300.
    critical = ShareOf(kWholeAbility, GetAbility(CRITIAL_RATE));
    super = ShareOf(critical, GetAbility(SUPER_CRITICAL_RATE));
    hiper = ShareOf(super, GetAbility(HIPER_CRITICAL_RATE));

    for (const Ref<AttackInfo>& attack : listAttack)
        attack->UpdateData();
    for (const Ref<SkillInfo>& skill : LoadedSkills())
        skill->UpdateData();
}

void EntityPlayer::ApplyAnimationSpeeds() {
    const float attackSpeed = SpeedFactor(*this, ATTACK_SPEED, ATTACK_SPEED_2);
    animationSpeedController->SetSpeed(AnimationSpeedController::kMove, SpeedFactor(*this, MOVE_SPEED, MOVE_SPEED_2));
    animationSpeedController->SetSpeed(AnimationSpeedController::kAttack,
                                       attackSpeed * kAttackSpeedShare + (1 - kAttackSpeedShare));
    animationSpeedController->SetSpeed(AnimationSpeedController::kSkill, kSkillAnimationSpeed);
}

// Hits

EntityPlayer::Hit EntityPlayer::GetDamage(int32_t elemental) const {
    if (RollChance() > hitRate)
        return {};

    const int32_t roll = RollChance();
    // One roll decides the type. The smallest bound comes first, so the first one above the roll
    // is the rarest type reached: with 300, 1500 and 3000, a roll of 1000 is a super hit and 3000
    // a normal one.
    const auto bound = std::ranges::find_if(criticalRate, [&](int32_t rate) { return roll < rate; });
    Hit hit;
    hit.type = bound == criticalRate.end() ? HitType::Normal : kCriticalTypes[bound - criticalRate.begin()];
    hit.damage = damages[ToInt(hit.type)];
    if (const int64_t element = int64_t{elemental} - 1; InRange(element, kElementDamage.size()))
        hit.damage *= AbilityFactor(static_cast<double>(GetAbility(kElementDamage[element])));

    const GameData& game = *GameData::Inst();
    // Only the type is replaced, after the damage was picked, so a weakened critical hit keeps its
    // critical damage.
    if (IsMyself() && game.PlayerDecreaseAttack() < 1)
        hit.type = HitType::Weakened;
    hit.damage *= ZoneDamageFactor(game);
    return hit;
}

void EntityPlayer::SetDamage(const Ref<SceneObject>& attacker, const BigNumber& damage, HitType type, float knockback,
                             const std::string& fx, const Ref<Entity>&) {
    // Death is settled before the knock-back, which is told whether the actor is dead. The
    // IsDead() check keeps a hit on a dead actor from starting Die() again.
    const BigNumber taken = Mitigate(damage, GetLastAbility(LASTABILITY_DEFENCE));
    if (LoseHp(taken) && !IsDead())
        Die();
    ShowNumber(taken, type, kNumberHeight);
    if (Situation::InPvp())
        PlayHitEffect(attacker, fx);
    KnockBack(attacker, knockback, kKnockbackSeconds, IsDead());
}
