/*
 * Runs a pooled monster from its spawning to its death. SetTable() fills it from a creature row
 * and Init() starts it with full hit points; then the fixed step decides what to do, OnUpdate()
 * walks, and clip events time the blows. A deadly hit leads from SetDamage() to Dead(), which
 * takes the monster off the live list and out of its group, and OnGone() gives it back to the
 * pool. Since the same object serves again, SetTable() and Init_Init() have to reset what an
 * earlier life left behind.
 */
#include "battle/actors/entities/EntityMonster.h"

#include "battle/actors/CreatureStats.h"
#include "battle/actors/Situation.h"
#include "battle/actors/effects/KnockbackInfo.h"
#include "battle/actors/entities/EntityBase.h"
#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/attacks/AttackInfo.h"
#include "battle/hud/InterInGame.h"
#include "battle/sound/AudioManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/screens/UIEntity.h"
#include "battle/stage/spawning/MonsterGroup.h"
#include "engine/base/Random.h"
#include "engine/world/navigation/Collider.h"
#include "flow/state/GameData.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"

DEFINE_TYPE(EntityMonster);

namespace {

constexpr int32_t kInvulnerableType = 3;
constexpr int32_t kUndyingType = 4;
constexpr float kKnockbackSeconds = 0.2f;

// The undying boss.
constexpr int32_t kShockWaveAttack = 2;
constexpr int32_t kAttacksBetweenShockWaves = 2;
constexpr float kShockWavePush = 10;
constexpr float kRegenerationPerSecond = 0.2f;

} // namespace

// Life

void EntityMonster::OnCreate() {
    Entity::OnCreate();
    mode.Set(State::None);
    Object()->SetTag("Monster");
    Object()->SetLayer(kCreatureLayer);
    entityBase->OnAttackStart = Bind(this, &EntityMonster::OnAttackStart);
    entityBase->OnAttackHit = Bind(this, &EntityMonster::OnAttackHit);
    entityBase->OnAttackEnd = Bind(this, &EntityMonster::OnAttackEnd);
    // Drawn once for each object and added to both the run speed and the pause between attacks, so
    // that monsters of one row can differ in pace.
    uniqueValue = static_cast<float>(Random::Range(-1, 1));
    // Clip events name an attack by the name of its child object. If two children share a name,
    // the later one takes the entry.
    for (const Ref<AttackInfo>& attack : GetComponentsInChildren<AttackInfo>(Inactive::Include))
        dicAttackInfo[attack->Object()->Name()] = attack;
}

void EntityMonster::SetTable(const Shared<_TABLE_CREATURE>& tbl) {
    tblCreature = tbl;
    InitAura();
    // Before the shadow is added, which is not to flash.
    ResetLook();
    if (tbl) {
        Name = tbl->Name();
        SetSize(tbl->fUnitsize, tbl->fRadius);
        SetStats(*tbl);
        if (const Shared<_TABLE_AI> ai = TableManager::instance().mTableAI.Find(tbl->dwAIID))
            SetBehaviour(*ai);
        if (!tbl->dwBossFx.empty())
            fxBoss.Play(tbl->dwBossFx, Object(), {}, body);
        ChangeShadow();
        if (!uiEntity && (uiEntity = EntityManager::instance()->GetUIEntity(this)))
            uiEntity->SetHeight(tbl->fHeight);
    }
    knockbackInfo = Object()->GetOrAddComponent<KnockbackInfo>();
    EnableNavigation(tbl ? tbl->fRadius : body);
    // EnableNavigation() has to come first, as it supplies the agent. An undying monster has both
    // its agent and its collider switched off.
    navMeshAgent->SetEnabled(!IsUndying());
    if (const Ref<Collider> collider = GetComponent<Collider>())
        collider->SetEnabled(!IsUndying());
}

void EntityMonster::SetStats(const _TABLE_CREATURE& creature) {
    const GameData& game = *GameData::Inst();
    const CreatureStats stats(creature);
    // The factors multiply: 1000 hit points with a game factor of 1.5 and a zone factor of 0.8
    // make 1200, before the player's ability lowers them. That ability leaves the damage alone.
    BigNumber health = stats.hp * game.MonsterIncreaseHP();
    damage = stats.attack * game.MonsterIncreaseAttack();
    if (const Shared<_TABLE_ZONE> zone = StageManager::Inst ? StageManager::Inst->tblZone : nullptr) {
        health *= zone->fBalance.At(0, 1);
        damage *= zone->fBalance.At(1, 1);
    }
    if (game.UserData() && !Situation::InDungeonMaster()) {
        const auto decrease = static_cast<double>(game.UserData()->llAbility.At(Zelqor::Enum::MONSTER_HP_DECREASE));
        health *= AbilityFactor(kWholeAbility - decrease);
    }
    // Sets only the maximum; Init_Init() fills the current hit points from it, so SetTable() must
    // run before Init().
    SetmaxHp(health);
    damage = std::max(damage, BigNumber());
    // A resistance of 0.25 turns a push of 4 into 3, and 1 cancels both the push and the flinch.
    // Without the clamp, a value above 1 would reverse the push.
    resistKnockback = Clamp01(creature.dwKnockBack);
    runSpeed = uniqueValue + stats.runSpeed;
}

void EntityMonster::SetBehaviour(const _TABLE_AI& ai) {
    findDistance = ai.finddistance;
    attackDistance = ai.AttackDistance;
    firstStrike = ai.FirstStrike;
    attackType = ai.AttackType;
    attackDelay = static_cast<float>(ai.ATKDelayTime);
    taunt = ai.Taunt;
    // An object from the pool may still hold the escape rules of its last row, and the new row may
    // have none.
    escapeInfo.reset();
    if (ai.EscapeType != 0)
        escapeInfo.emplace(ai, Bind(this, &EntityMonster::OnEscapeDone));
}

void EntityMonster::Init() {
    mode.Init(State::Init);
}

void EntityMonster::Init_Init() {
    Sethp(maxHp());
    // It may have gone to the pool in mid-push, and would slide back to that spot.
    if (knockbackInfo)
        knockbackInfo->Cancel();
    SetcurrentState(State::Ready);
}

void EntityMonster::RemoveFromMonsterGroup() {
    if (const Ref<MonsterGroup> group = std::exchange(monsterGroup, {}))
        group->DeleteMonster(this);
}

void EntityMonster::DeleteFx() {
    fxBoss.Release();
    EntityFoe::DeleteFx();
}

bool EntityMonster::IsInvulnerable() const {
    return tblCreature && tblCreature->dwType == kInvulnerableType;
}

bool EntityMonster::IsUndying() const {
    return tblCreature && tblCreature->dwType == kUndyingType;
}

bool EntityMonster::IsBoss() const {
    return IsInvulnerable() || IsUndying() || (tblCreature && !tblCreature->dwBossFx.empty());
}

// Deciding and moving

void EntityMonster::SetcurrentState(State state) {
    entityBase->SetMove(state == State::Move);
    mode.Set(state);
}

void EntityMonster::OnUpdate() {
    if (escapeInfo)
        escapeInfo->Update(StageManager::DeltaTime());
    if (currentState() != State::Move)
        return;
    switch (moveState) {
    case MoveState::Hover: StepTowards(movePosition, CreatureStride()); break;
    case MoveState::Escape:
        if (const Ref<Entity> threat = FindTarget(); threat && escapeInfo && escapeInfo->Enable())
            StepTowards(escapeInfo->GetPosition(Position(), threat->Position(), CreatureStride()), CreatureStride());
        break;
    case MoveState::Chase:
        if (Situation::InBattle() && HasAttackableTarget())
            StepTowards(target->Position(), CreatureStride());
        break;
    }
}

void EntityMonster::OnFixedUpdate() {
    mode.Proc();
    const float delta = StageManager::FixedDeltaTime();
    if (delay > 0)
        delay -= delta;
    // Regains a fifth of its maximum each second, up to the maximum: with 1000 hit points and a
    // step of 0.02 seconds, that is 4 in each step.
    if (IsUndying() && hp() < maxHp())
        Sethp(std::min(hp() + maxHp() * (delta * kRegenerationPerSecond), maxHp()));
}

Ref<Entity> EntityMonster::FindTarget() const {
    return EntityManager::FindMyself();
}

void EntityMonster::Ready_Proc() {
    if (!Situation::InBattle() || IsInCC(Aura::CC::BLACKOUT))
        return;
    if (!HasAttackableTarget() && !(target = FindTarget()))
        return;
    // Fleeing takes precedence over fighting, and is open even to a monster that wouldn't strike.
    if (escapeInfo && escapeInfo->CheckEscape(hp(), maxHp(), Distance(Position(), target->Position())))
        return Move(MoveState::Escape);
    if (taunt != 0)
        FaceTarget();
    // A `firstStrike` of 0 holds the monster back until SetDamage() sets it to 1. An `attackType`
    // of 0 still holds it back after a hit.
    if (firstStrike == 0 || attackType == 0)
        return;
    if (IsTargetInReach(attackDistance))
        Attack(0);
    else if (IsTargetWithin(findDistance))
        Move(MoveState::Chase);
}

void EntityMonster::Move(MoveState state) {
    moveState = state;
    SetcurrentState(State::Move);
}

void EntityMonster::RunAway(Vec3 pos) {
    movePosition = pos;
    Move(MoveState::Hover);
}

void EntityMonster::Move_Proc() {
    switch (moveState) {
    // No check here ends this run, with or without a battle or a target; it lasts until something
    // else sets the state, such as Stop() or death.
    case MoveState::Hover: break;
    case MoveState::Escape:
        if (!escapeInfo || !escapeInfo->Enable())
            SetcurrentState(State::Ready);
        break;
    case MoveState::Chase:
        if (!Situation::InBattle() || !HasAttackableTarget()) {
            target = nullptr;
            SetcurrentState(State::Ready);
        } else if (IsTargetInReach(attackDistance)) {
            Attack(0);
        }
        break;
    }
}

void EntityMonster::OnEscapeDone() {
    if (!IsDead())
        SetcurrentState(State::Ready);
}

void EntityMonster::Stop() {
    if (IsDead())
        return;
    SetcurrentState(State::Ready);
    entityBase->Rebind();
}

// Attacking

void EntityMonster::Attack(int32_t index) {
    if (!Situation::InBattle() || !HasAttackableTarget())
        return SetcurrentState(State::Ready);
    if (delay > 0)
        return;
    // The bound rises from 2 to 3 once two attacks have gone by without a shock wave, which lets
    // the shock wave into the draw. It is then possible, not certain, and stays so until it comes
    // up.
    if (IsUndying())
        attackIndex = Random::Range(0, kShockWaveAttack + (attackCount >= kAttacksBetweenShockWaves ? 1 : 0));
    else
        attackIndex = index == 1 ? 1 : 0;
    attackCount = attackIndex == kShockWaveAttack ? 0 : attackCount + 1;
    SetcurrentState(State::Attack);
}

void EntityMonster::Attack_Init() {
    entityBase->SetAttack(attackIndex);
    FaceTarget();
}

void EntityMonster::Attack_Term() {
    delay = attackDelay + uniqueValue;
}

void EntityMonster::OnAttackStart(const std::string& name) {
    if (const auto found = dicAttackInfo.find(name); found != dicAttackInfo.end() && found->second)
        found->second->OnAttackStart();
}

void EntityMonster::OnAttackHit(int32_t n) {
    // An ordinary monster's blow lands if the target can still be attacked, even when it has since
    // walked out of reach. The undying boss deals nothing here except with its shock wave, which
    // pushes every attackable player and takes no hit points.
    if (!IsUndying()) {
        if (HasAttackableTarget())
            target->SetDamage(Object(), damage, HitType::ByMonster, 0, {}, this);
    } else if (n == kShockWaveAttack) {
        for (const Ref<EntityPlayer>& player : EntityManager::instance()->GetPlayerList())
            if (player && player->IsAttackable())
                player->SetDamage(Object(), {}, HitType::Silent, kShockWavePush, {}, this);
    }
}

void EntityMonster::OnAttackEnd(int32_t) {
    // A run that began in mid-attack must not be cut short by the clip's end event. Nor may a
    // dying monster return to Ready, since Die_Proc() would then stop running and it would not
    // reach the pool.
    const bool hovering = currentState() == State::Move && moveState == MoveState::Hover;
    if (!IsDead() && !hovering)
        SetcurrentState(State::Ready);
}

// Being hit

bool EntityMonster::IsAttackable() const {
    return currentState() != State::Init && !IsDead() && Object()->ActiveSelf();
}

void EntityMonster::SetDamage(const Ref<SceneObject>& attacker, const BigNumber& amount, HitType type, float knockback,
                              const std::string& fx, const Ref<Entity>& entity) {
    if (firstStrike == 0) {
        firstStrike = 1;
        if (attackType != 0)
            target = FindTarget();
    }
    // Hit points are settled first, because the push and the flinch below depend on whether the
    // monster has died. An invulnerable one loses 0 but still goes through the rest. An undying
    // one may reach 0 and fights on while OnFixedUpdate() refills it.
    if (!LoseHp(IsInvulnerable() ? BigNumber() : amount)) {
        if (escapeInfo && attacker)
            escapeInfo->CheckEscape(hp(), maxHp(), Distance(Position(), attacker->Position()));
    } else if (!IsUndying()) {
        Dead();
    }
    // Reports the full blow, not what was lost: 500 against a monster with 20 hit points left
    // counts as 500.
    ReportDamage(amount, type, entity);
    KnockBack(attacker, (1 - resistKnockback) * knockback, kKnockbackSeconds, IsDead());
    // The flinch is only for show, so it must not cut into a clip whose events are awaited.
    if (!IsDead() && currentState() != State::Attack && resistKnockback < 1 && type != HitType::Miss)
        entityBase->SetDamage();
    HitChangeColor();
    PlayHitEffect(attacker, fx);
}

void EntityMonster::ReportDamage(const BigNumber& amount, HitType type, const Ref<Entity>& dealer) {
    // In a raid, only the own character's blows show a number and count towards the raid, while
    // the hub is told of every blow.
    if (!Situation::InRaid()) {
        ShowNumber(amount, type, kNumberHeight);
    } else if (dealer.As<EntityMyself>()) {
        ShowNumber(amount, type, kNumberHeight);
        if (const Shared<Zelqor::Struct::_RAID_INFO>& raid = GameData::Inst()->RaidInfo())
            raid->CountDamage(amount);
    }
    if (const Ref<InterInGame> hub = InterInGame::Find())
        hub->MonsterDamageCount(amount);
}

void EntityMonster::HitChangeColor() {
    if (!IsUndying())
        EntityFoe::HitChangeColor();
}

void EntityMonster::Dead() {
    if (IsDead())
        return;
    // The state changes before the calls below, so that a second deadly hit ends at the test
    // above, and OnEscapeDone(), should the cancelled escape report to it, doesn't bring the
    // monster back to Ready.
    SetcurrentState(State::Die);
    BeginDying();
    fxBoss.Release();
    if (escapeInfo)
        escapeInfo->Cancel();
    EntityManager::instance()->MonsterDie(this);
    RemoveFromMonsterGroup();
}

void EntityMonster::OnDissolving() {
    AudioManager::PlayEffect("npc_disappear_01");
}

void EntityMonster::OnGone() {
    EntityManager::instance()->MonsterDelete(this);
}
