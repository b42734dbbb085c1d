/*
 * Holds what the battle's actors share: hit points, auras, the body with its shadow, movement and
 * the reactions to a hit. Hit points are changed through Sethp() and SetmaxHp(), which also redraw
 * the bar. Auras are kept in listAura, and the crowd-control flags in listCC are worked out from
 * that list after an aura comes or goes. The bar, the navigation agent and the knockback are
 * optional, and are checked before they are used.
 */
#include "battle/actors/entities/Entity.h"

#include "battle/actors/Situation.h"
#include "battle/actors/effects/KnockbackInfo.h"
#include "battle/actors/entities/EntityBase.h"
#include "battle/actors/entities/EntityPlayer.h"
#include "battle/effects/FxObject.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/screens/UIEntity.h"
#include "battle/stage/spawning/PoolManager.h"
#include "core/singletons/Singletons.h"
#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/world/navigation/Collider.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/SkillRows.h"
#include "ui/animated/DamageText.h"

DEFINE_TYPE(Entity);

namespace {

constexpr std::string_view kShadowTemplate = "Datas/Character/Shadow/blob";
constexpr float kChestHeight = 1;
constexpr float kHitEffectScatter = 0.2f;

// What a passive does.
constexpr int32_t kPassiveAddsAura = 2;
constexpr int32_t kPassiveHeals = 52;
constexpr int32_t kPassiveShortensCooldown = 53;

/// Not the battle's stream, whose draws must not depend on whether effects are shown.
RandomStream scatter;

} // namespace

void Entity::OnCreate() {
    entityBase = Object()->GetOrAddComponent<EntityBase>();
}

// Hit points

void Entity::Sethp(const BigNumber& value) {
    _hp = value;
    RedrawHp();
}

void Entity::SetmaxHp(const BigNumber& value) {
    _maxHp = value;
    RedrawHp();
}

void Entity::RedrawHp() {
    if (uiEntity)
        uiEntity->UpdateHP();
}

// The base ignores a hit altogether.
void Entity::SetDamage(const Ref<SceneObject>&, const BigNumber&, HitType, float, const std::string&,
                       const Ref<Entity>&) {}

// Gives whether the loss was fatal. Losing exactly what is left is: 100 of 100 leaves 0 and gives
// true, and a larger loss also stops at 0.
bool Entity::LoseHp(const BigNumber& amount) {
    const bool survives = _hp > amount;
    Sethp(survives ? _hp - amount : BigNumber());
    return !survives;
}

void Entity::SetHeal(const BigNumber& heal) {
    if (!IsAttackable())
        return;
    // The bar stops at the maximum, but the number shows the whole heal: 30 on top of 90 of 100
    // gives 100 and shows 30.
    Sethp(std::min(_hp + heal, _maxHp));
    ShowNumber(heal, HitType::Heal, kChestHeight);
}

void Entity::SetHealRatio(float ratio) {
    SetHeal(_maxHp * ratio);
}

void Entity::SetPassive(const Shared<_TABLE_PASSIVE>& tblPassive, float multiple) {
    // Only the first ability entry counts. For a heal it is a percentage that `multiple` scales: 5
    // with a multiple of 2 restores a tenth of the maximum.
    const auto value = static_cast<float>(tblPassive->Ability.At(0).dwValue);
    switch (tblPassive->dwApplyType) {
    case kPassiveHeals: SetHealRatio(multiple * value * 0.01f); break;
    case kPassiveAddsAura:
        if (const Shared<_TABLE_AURA> aura = TableManager::instance().mTableAura.Find(tblPassive->dwAuraID))
            AddAura(aura);
        break;
    case kPassiveShortensCooldown:
        // Only players have skill cooldowns to shorten; for other actors the passive does nothing.
        if (auto* player = dynamic_cast<EntityPlayer*>(this))
            player->ReduceSkillCooltime(tblPassive->dwApplySkillCoolTime, value);
        break;
    default: break;
    }
}

// Auras

void Entity::AddAura(const Shared<_TABLE_AURA>& tblAura) {
    // A repeated aura is merged into the one present, so an ID occurs at most once in the list.
    // RemoveAura() relies on that when it searches by ID.
    if (const auto same = std::ranges::find(listAura, tblAura->dwID, &Aura::GetID); same != listAura.end())
        return (*same)->Combine();

    const Ref<Aura> aura = SceneObject::Create("Aura")->AddComponent<Aura>();
    // The aura needs its row before it joins the list, because searches there read the ID from it.
    aura->Init(tblAura, this);
    listAura.push_back(aura);
    // Must follow the insertion, since the flag is worked out from the list.
    ChangeCC(aura->GetCC());
    if (aura->GetCC() == Aura::CC::BLACKOUT)
        Stop();
}

void Entity::RemoveAura(const Ref<Aura>& aura) {
    const auto same = std::ranges::find(listAura, aura->GetID(), &Aura::GetID);
    if (same == listAura.end())
        return;
    // Keeps the aura in hand past the erase. The parameter may refer to the very list entry that
    // goes, as it does when InitAura() passes the last one.
    const Ref<Aura> removed = *same;
    listAura.erase(same);
    // The object lasts until the end of the frame, which may have more fixed steps.
    removed->SetEnabled(false);
    removed->Object()->Destroy();
    // Runs after the erase, or the aura that is leaving would keep its own flag set.
    ChangeCC(removed->GetCC());
}

void Entity::InitAura() {
    while (!listAura.empty())
        RemoveAura(listAura.back());
}

void Entity::ChangeCC(Aura::CC cc) {
    // Searches instead of just setting or clearing: when one of two blackouts ends, the other
    // still holds the flag. NONE has no flag to update.
    if (cc != Aura::CC::NONE && InRange(cc, listCC.size()))
        listCC[ToInt(cc)] = std::ranges::find(listAura, cc, &Aura::GetCC) != listAura.end();
}

// The body

void Entity::SetSize(float unitSize, float radius) {
    Object()->SetLocalScale(Vec3::One() * unitSize);
    // The radius after scaling, so 1.5 times 0.4 gives 0.6. PlayHitEffect() uses it to find the
    // body's surface.
    body = unitSize * radius;
}

void Entity::EnableNavigation(float radius) {
    // The agent is added once and reused, while the radius is set again on each call.
    if (!navMeshAgent) {
        navMeshAgent = Object()->GetOrAddComponent<NavAgent>();
        navMeshAgent->avoidance = NavAgent::Avoidance::Medium;
    }
    navMeshAgent->radius = radius;
    navMeshAgent->SetEnabled(true);
}

void Entity::SetObstacleAvoidanceType(NavAgent::Avoidance type) {
    if (navMeshAgent)
        navMeshAgent->avoidance = type;
}

void Entity::AddCollider() {
    const Ref<Collider> collider = Object()->GetOrAddComponent<Collider>();
    // Centred 1 above the object's origin and 2 high, the capsule stands on the ground instead of
    // sinking halfway into it.
    collider->SetCapsule({0, 1, 0}, 0.5f, 2);
    collider->isTrigger = true;
}

void Entity::ChangeShadow() {
    const bool wanted =
        UserSetting::data.IsShadowBlob() && Situation::ZoneType() != Zelqor::Enum::ZONETYPE_RUSH_DUNGEON;
    // The blob is made when it is first wanted; later changes of the setting only show or hide it.
    if (wanted && !goShadowBlob) {
        if (const Ref<SceneObject> blob = Resources::LoadTemplate(kShadowTemplate)) {
            goShadowBlob = blob->Instantiate(Object());
            goShadowBlob->SetLocalPosition({});
            goShadowBlob->SetLocalScale(Vec3::One() * ShadowScale());
        }
    }
    GameUtils::SetActive(goShadowBlob, wanted);
}

// Moving

bool Entity::IsTargetWithin(float distance) const {
    // Compares squares to save the root. A target must be set, as this does not check for one.
    return (target->Position() - Position()).SqrLength() <= distance * distance;
}

void Entity::FaceTarget() {
    // Level, or the actor would tilt towards a target that is in mid-leap.
    if (target)
        Object()->LookAt(target->Position().WithY(Position().y));
}

void Entity::StepTowards(Vec3 point, float distance) {
    // The turn is level, but the move below includes height. A point straight above or below gives
    // no direction, and the actor then keeps its facing.
    const Vec3 from = Position();
    // As the object's LookAt() turns it, with the place that it is at already at hand.
    if (const Vec3 direction = point.WithY(from.y) - from; direction.Normalized() != Vec3::Zero())
        Object()->SetRotation(Quat::LookRotation(direction));
    // Stops at the point instead of passing it: with 0.3 to go, a stride of 0.5 moves 0.3. A
    // negative stride counts as 0.
    Object()->SetPosition(from + ClampLength(point - from, std::max(distance, 0.0f)));
}

float Entity::CreatureStride() const {
    // Inst() locks on every call, to make the data the first time; every monster asks in every step.
    const GameData* game = Singletons::rebooting ? nullptr : GameData::Get().Get();
    // A speed of 4, a step of 0.02 seconds and a scale of 1.5 give 0.12 units.
    return runSpeed * StageManager::DeltaTime() * (game ? *game : *GameData::Inst()).moveSpeedScale;
}

// Being hit

bool Entity::IsKnockback() const {
    return knockbackInfo && knockbackInfo->IsKnockback();
}

void Entity::KnockBack(const Ref<SceneObject>& attacker, float distance, float seconds, bool dead) {
    // The push leads from the attacker towards this actor. A distance of 0 leaves a push that is
    // already under way untouched.
    if (distance > 0 && knockbackInfo && attacker)
        knockbackInfo->SetKnockback(Position() - attacker->Position(), distance, seconds, dead);
}

void Entity::ShowNumber(const BigNumber& amount, HitType type, float height) {
    if (type != HitType::Silent)
        DamageText::Add(Object(), {0, height, 0}, amount, ToInt(type));
}

void Entity::PlayHitEffect(const Ref<SceneObject>& attacker, const std::string& fx) {
    // Without an attacker there is neither a side to put the effect on nor a direction to turn it,
    // so none is taken from the pool.
    const Ref<FxObject> effect = attacker ? PoolManager::instance()->InstancePopFX(fx) : nullptr;
    if (!effect)
        return;
    // The point of the body that faces the attacker: with a radius of 0.6, it lies 0.6 from the
    // centre on that side. The next line raises it to the chest and scatters it by up to 0.2, so
    // that quick hits do not all overlap.
    const Vec3 surface = Position() + (attacker->Position() - Position()).Normalized() * body;
    effect->Object()->SetPosition(surface + scatter.InUnitSphere() * kHitEffectScatter + Vec3::Up() * kChestHeight);
    effect->Object()->SetRotation(Quat::LookRotation(attacker->Forward()));
    effect->Play();
}
