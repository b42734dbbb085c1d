/*
 * Carries an attack from its table row to the damage it deals. SetData() has to come first, since
 * the other steps read the attacker and the row it stores; UpdateData() then derives the damage
 * factor. OnAttackStart() resets the hit count and starts the timeline, whose triggers call back
 * into the OnTrigger methods. A hit gathers the victims into a list, deals them one rolled blow
 * and may then launch a passive, which reads the same list.
 */
#include "battle/attacks/AttackInfo.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityPlayer.h"
#include "battle/attacks/Blow.h"
#include "battle/attacks/SkillTrigger.h"
#include "battle/attacks/WarpToTarget.h"
#include "battle/camera/CameraManager.h"
#include "battle/effects/FxObject.h"
#include "battle/sound/AnimationSpeedController.h"
#include "battle/stage/spawning/PoolManager.h"
#include "core/CoroutineAgent.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/packets/player/SkillPackets.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/SkillRows.h"

DEFINE_TYPE(AttackInfo);

namespace {

/// A percentage times an ability, whose 100 % is 10000.
constexpr float kPercentOfAbility = 0.000001f;
/// On the squared distance, which lengthens the reach by a quarter.
constexpr float kKnockbackAllowance = 0.64f;
constexpr int32_t kChanneledCast = 2;
constexpr float kChannelRecovery = 0.5f;
constexpr float kHitShakeStrength = 4;
constexpr float kHitShakeSeconds = 0.25f;

// Whom a passive affects.
constexpr int32_t kOnAttacker = 0;
constexpr int32_t kOnVictims = 1;

/// These raise abilities, which only the server may do.
bool IsKeptByServer(const _TABLE_AURA& aura) {
    return aura.dwType == 1 || aura.dwType == 2;
}

int32_t OnAuraRegistered(Zelqor::Packet::_PACKET_RESPONSE_REGIST_AURA& reply) {
    // Only a positive code brings new abilities; any other is just handed back to the caller.
    if (reply.nReturnCode > 0)
        GameData::Inst()->UpdateAbility(reply);
    return reply.nReturnCode;
}

/// Where the two bodies touch, on the leaper's side.
Vec3 LandingPoint(const Entity& leaper) {
    const Ref<Entity>& target = leaper.target;
    if (!target)
        return leaper.Position();
    // Height is left out of the direction, so the landing point is level with the target. With
    // bodies of 1 and 0.5, the leaper lands 1.5 from the target's centre, on the side it came
    // from.
    const Vec3 away = (leaper.Position() - target->Position()).WithY(0).Normalized();
    return target->Position() + away * (target->body + leaper.body);
}

} // namespace

void AttackInfo::SetData() {
    attacker = GetComponentInParent<EntityPlayer>();
    skillTrigger = GetComponent<SkillTrigger>();
    if (skillTrigger)
        skillTrigger->SetIsMyself(attacker && attacker->IsMyself());

    const Shared<_TABLE_SKILL> row = TableManager::instance().mTableSkill.Find(skillID);
    if (!row) {
        Log::Error("Table is Null - _TABLE_SKILL, {0}", skillID);
        // The earlier row and numbers stay as they are. If there was none, tblSkill remains null,
        // which the later steps test for.
        return;
    }
    tblSkill = row;
    // Range, reach and angle come from Values(), which is also given the limit-break row.
    // Knockback and element come from the base row alone.
    const SkillValues values = Values();
    attackDistance = values.castRange;
    damageRange = values.applyRange;
    damageAngle = values.applyDegree;
    knockback = row->fKnockBack;
    elemental = row->dwElemental;
}

void AttackInfo::UpdateData() {
    if (!tblSkill || !attacker)
        return;
    const auto ability = static_cast<uint64_t>(attacker->GetAbility(Zelqor::Enum::BASIC_ATTACK_PERCENT));
    // Multiplied as unsigned, where an overflow wraps instead of being undefined. A damage of 150
    // with an ability of 10000 gives 1500000, and so a factor of 1.5.
    const auto product = static_cast<int64_t>(static_cast<uint64_t>(tblSkill->dwDamage) * ability);
    damageScale = static_cast<float>(product) * kPercentOfAbility;
}

bool AttackInfo::CheckAvailable(const Ref<Entity>& target) const {
    if (!attacker)
        return false;
    // Tested before the target, because an attack without a distance can start with no target at
    // all.
    if (attackDistance <= 0)
        return true;
    if (!target)
        return false;
    float sqrDistance = (target->Position() - attacker->Position()).SqrLength();
    // With a reach of 4, a target 5 away still counts while it is being knocked back: 25 * 0.64 is
    // 16, the square of 4.
    if (target->IsKnockback())
        sqrDistance *= kKnockbackAllowance;
    const float reach = attackDistance + target->body;
    return sqrDistance <= reach * reach;
}

void AttackInfo::OnAttackStart() {
    // A count left over from the last run would use up this run's hits.
    hitCount = 0;
    if (skillTrigger)
        skillTrigger->Play();
    if (!attacker)
        return;
    if (skillTrigger) {
        skillTrigger->SetSpeed(TimelineSpeed());
        // A channeled skill ends by its cast time, not where the timeline puts the end: a cast of
        // 3 seconds ends at 3.5.
        if (tblSkill && tblSkill->dwCastType == kChanneledCast)
            skillTrigger->SetTriggerTime<TriggerEndData>(tblSkill->fCastTime + kChannelRecovery);
    }
    RegisterAura();
}

// Reads the attacker unchecked, so the caller has to make sure that there is one.
float AttackInfo::TimelineSpeed() const {
    const Ref<AnimationSpeedController>& speeds = attacker->animationSpeedController;
    if (!speeds)
        return 1;
    return speeds->GetSpeed(IsSkill() ? AnimationSpeedController::kSkill : AnimationSpeedController::kAttack);
}

void AttackInfo::RegisterAura() const {
    // Only the player's own client asks the server; for other players' attacks nothing is sent.
    // The attacker is not checked here either.
    if (!tblSkill || !attacker->IsMyself())
        return;
    const Shared<_TABLE_AURA> aura = TableManager::instance().mTableAura.Find(tblSkill->aura1dwID);
    if (aura && IsKeptByServer(*aura))
        Network::Packets().Send_RegistAura(&OnAuraRegistered, aura->dwID);
}

void AttackInfo::OnEnd() {
    if (skillTrigger)
        skillTrigger->Stop();
}

void AttackInfo::OnEndDelay() {
    CoroutineAgent::OnNextFrameRoutine(Bind(this, &AttackInfo::OnEnd));
}

void AttackInfo::Clear() {
    OnEnd();
    listTarget.clear();
}

void AttackInfo::OnTriggerHit(const TriggerHitData& triggerData) {
    // Triggers are counted even when they are dropped. With an applyCount of 3, the fourth one
    // gets no further than this line.
    if (++hitCount > Values().applyCount || !attacker)
        return;
    // Rolled once for each trigger, so all its victims share the same damage and hit type.
    const EntityPlayer::Hit hit = attacker->GetDamage(elemental);
    const Blow blow{.damage = hit.damage * damageScale * triggerData.damageScale,
                    .damageType = IsSkill() ? AsSkillHit(hit.type) : hit.type,
                    .knockback = knockback * triggerData.knockbackScale,
                    .hitFX = triggerData.fx};
    // Measured from this object, not from the attacker, since a skill may have placed itself on
    // its target.
    EntityManager::instance()->GetList(attacker, Object(), damageRange, damageAngle, listTarget);
    // The attacker's object is the source, so victims are pushed away from the attacker and not
    // from the centre of the hit area.
    blow.Deal(listTarget, attacker->Object(), attacker);
    // The list is looked at again after the blow, which may have emptied it by ending the battle.
    if (!listTarget.empty() && blow.damageType != HitType::Miss)
        LaunchPassive();

    PlayHitSound();
    if (CameraManager::Inst)
        CameraManager::Inst->ShakeCamera(kHitShakeStrength, kHitShakeSeconds);
}

void AttackInfo::LaunchPassive() const {
    const Shared<_TABLE_PASSIVE> passive = TableManager::instance().mTablePassive.Find(Values().passiveID);
    if (!passive || !passive->EnableLaunch())
        return;
    // On the attacker the passive is set once, with the number of victims as its value; on victims
    // it is set with 1 for each.
    if (passive->dwApplyAffect == kOnAttacker)
        attacker->SetPassive(passive, static_cast<float>(listTarget.size()));
    else if (passive->dwApplyAffect == kOnVictims)
        for (const Ref<Entity>& victim : listTarget)
            victim->SetPassive(passive, 1);
}

void AttackInfo::PlayHitSound() const {
    if (tblSkill)
        AudioManager::PlayEffect(tblSkill->szSndHitName);
}

void AttackInfo::OnTriggerDelay(float delay) {
    if (delay > 0 && attacker)
        attacker->SetHitDelay(delay);
}

void AttackInfo::OnTriggerFX(const TriggerFXData& triggerFX) {
    const Ref<FxObject> fx = PoolManager::instance()->InstancePopFX(EffectName(triggerFX.fx));
    if (!fx)
        return;
    const Quat facing = Object()->Rotation();
    // The offset is turned along with this object, so an effect placed ahead stays ahead whichever
    // way the attack faces.
    fx->Object()->SetPosition(Object()->Position() + facing * triggerFX.position);
    fx->Object()->SetRotation(facing * Quat::Euler(triggerFX.rotation));
    fx->Object()->SetLocalScale(triggerFX.scale);
    fx->Play();
}

void AttackInfo::OnTriggerWarp(const TriggerWarpData& triggerWarp) {
    if (!attacker)
        return;
    // The component is kept from one warp to the next, so it is switched on again each time.
    const Ref<WarpToTarget> warp = Object()->GetOrAddComponent<WarpToTarget>();
    warp->SetEnabled(true);
    warp->Thump(attacker, LandingPoint(*attacker), triggerWarp.offset, triggerWarp.duration);
}

void AttackInfo::OnTriggerEnd() {
    if (!attacker)
        return;
    attacker->StopAction(aniID);
    attacker->OnAttackEnd(skillID);
}
