/*
 * Runs a player's character in battle: it finds a target, walks or dashes to it and attacks, with
 * Ready, Move and Attack handing over to each other. Decisions are made in the fixed steps, while
 * the walk to the target is made in OnUpdate(). An attack is chosen by GetAvailableAttack(), begun
 * by Attack() and ended by a report from its clip or by a time limit; both raise a flag that
 * Attack_Proc() acts on. State changes go through SetcurrentState(), which clears up after a walk.
 */
#include "battle/actors/entities/EntityPlayer.h"

#include "battle/actors/Situation.h"
#include "battle/actors/effects/KnockbackInfo.h"
#include "battle/actors/entities/EntityBase.h"
#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/parts/PartsLoader.h"
#include "battle/attacks/SkillInfo.h"
#include "battle/camera/CameraManager.h"
#include "battle/effects/ShaderPropertyInfo.h"
#include "battle/sound/AnimationSpeedController.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/screens/UIEntity.h"
#include "engine/text/RichText.h"
#include "flow/state/GameData.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/state/contents/PvpData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(EntityPlayer);

using namespace Zelqor::Enum;

namespace {

constexpr int32_t kPlayerLayer = 3;
constexpr float kBodyRadius = 0.5f;
constexpr Color kOpponentColor = Color::FromBytes(220, 55, 55);

/// After running this long, the actor dashes the last stretch at a multiple of its speed.
constexpr float dashDelay = 1;
// The dash starts no farther from the target than this.
constexpr float dashLimit = 7;
constexpr float dashSpeed = 4;
/// An attack that has not reported its end by then is ended.
constexpr float kLongestAttack = 3.5f;

/// Later ones cover earlier ones.
constexpr std::array kVisibleSlots{EQUIPSLOT_WEAPON, EQUIPSLOT_SKIN, EQUIPSLOT_COSTUME_CLOTHES, EQUIPSLOT_COSTUME_HAIR,
                                   EQUIPSLOT_COSTUME_ACC};
/// In the order of the part slots.
constexpr std::array kMeshColumns{&_TABLE_ITEM::body_mesh, &_TABLE_ITEM::face_mesh, &_TABLE_ITEM::hair_mesh,
                                  &_TABLE_ITEM::weapon_mesh, &_TABLE_ITEM::acc_mesh};
// Shown while the weapon slot is empty.
constexpr int32_t kDefaultWeapon = 10001;

void WidenView(bool wide) {
    if (CameraManager::Inst)
        CameraManager::Inst->MoveFOV(wide);
}

} // namespace

// Set-up

void EntityPlayer::OnCreate() {
    Entity::OnCreate();
    Object()->SetName("Player");
    InitEntity();
}

void EntityPlayer::InitEntity() {
    const Ref<SceneObject> object = Object();
    object->SetTag("Player");
    object->SetLayer(kPlayerLayer);
    body = kBodyRadius;
    runSpeed = baseMoveSpeed;

    skillInfos = object->Find("SkillInfos");
    if (!skillInfos)
        skillInfos = SceneObject::Create("SkillInfos", object);
    if (const Ref<SceneObject> attacks = object->Find("AttackInfos"))
        listAttack = attacks->GetComponentsInChildren<AttackInfo>(Inactive::Include);
    for (const Ref<AttackInfo>& attack : listAttack)
        attack->SetData();

    uiEntity = GetComponentInChildren<UIEntity>(Inactive::Include);
    knockbackInfo = object->GetOrAddComponent<KnockbackInfo>();
    animationSpeedController = object->GetOrAddComponent<AnimationSpeedController>();
    EnableNavigation(kBodyRadius);
    navMeshAgent->priority = 0;
    ChangeShadow();
    // Comes last, so that the manager gets an actor that is fully set up.
    EntityManager::instance()->AddPlayer(this);
}

void EntityPlayer::SetData(Shared<Zelqor::Struct::_PLAYER_DATA> data) {
    playerData = std::move(data);
    ChangeParts();
    ResetSkillPreset(0);
}

void EntityPlayer::Init() {
    // Going through SetcurrentState() ends a leftover walk along with its camera view, and
    // IsAttackable() stays false until the state changes again.
    SetcurrentState(State::Init);
    SetmaxHp(GetLastAbility(LASTABILITY_HP));
    InitHp();
    InitAura();
    target = nullptr;
    currentAttackInfo = nullptr;
    nextSkillIndex = nextAttackIndex = 0;
    frameAttack = frameMove = frameReady = 0;
    entityBase->StopAction();

    // ShowNickName() uses the bar without a check of its own, so it must not be reached without
    // one.
    if (!uiEntity)
        return;
    const bool named = Situation::InPvp() || Situation::InRaid();
    uiEntity->ShowNameHP(named, Situation::InRaid());
    if (named)
        ShowNickName();
}

void EntityPlayer::Init(Vec3 position) {
    Init();
    // A push still running could carry the actor away from its new place.
    knockbackInfo->Cancel();
    navMeshAgent->Warp(position);
}

void EntityPlayer::Init(Vec3 position, Vec3 lookat) {
    Init(position);
    Object()->LookAt(lookat);
}

void EntityPlayer::ShowNickName() {
    if (playerData)
        uiEntity->SetName(RichText::Literal(playerData->szNickName),
                          Situation::InPvp() ? kOpponentColor : Color::White());
}

void EntityPlayer::Ready() {
    // A rush dungeon starts over without hiding the actor, which is what resets the animator elsewhere.
    entityBase->SetDie(false);
    SetcurrentState(State::Ready);
}

// The look

void EntityPlayer::ChangeParts() {
    std::array<std::string, kMeshColumns.size()> files;
    std::string bodyEffect;
    for (const eEQUIPSLOT slot : kVisibleSlots) {
        const int32_t equipped = GetEquipItem(slot);
        const Shared<_TABLE_ITEM> item = TableManager::instance().mTableItem.Find(
            equipped == 0 && slot == EQUIPSLOT_WEAPON ? kDefaultWeapon : equipped);
        if (!item)
            continue;
        // A column that names no file leaves the earlier choice alone. If the skin names a body
        // and hair and the costume clothes name just a body, the costume's body is worn with the
        // skin's hair.
        for (size_t part = 0; part < files.size(); ++part)
            if (const std::string& file = (*item).*kMeshColumns[part]; NamesAFile(file))
                files[part] = file;
        if (NamesAFile(item->body_fx))
            bodyEffect = item->body_fx;
    }
    Object()->GetOrAddComponent<PartsLoader>()->LoadAttach(files);
    fxAura.Change(bodyEffect, Object());
}

void EntityPlayer::ShowHideWithShine(bool visible) {
    for (const Ref<ShaderPropertyInfo>& part : GetComponentsInChildren<ShaderPropertyInfo>(Inactive::Include))
        part->StartHideWithShine(!visible);
}

void EntityPlayer::SetAction(int32_t aniID) {
    entityBase->SetAction(aniID);
}

void EntityPlayer::StopAction(int32_t aniID) {
    entityBase->StopAction(aniID);
}

void EntityPlayer::SetHitDelay(float delay) {
    entityBase->SetAnimatinDelay(delay);
}

// The state machine

void EntityPlayer::SetcurrentState(State state) {
    // The walk's animation and the wide view are undone here for whichever state follows, so a
    // change made directly on `mode` would leave them on.
    if (currentState() == State::Move && state != State::Move) {
        entityBase->SetMove(false);
        entityBase->SetDash(false);
        if (IsMyself())
            WidenView(false);
    }
    mode.Set(state);
}

void EntityPlayer::OnFixedUpdate() {
    mode.Proc();
    // Runs down in every state, also while the actor stands or is dead.
    if (remainGlobalCool > 0)
        remainGlobalCool -= StageManager::FixedDeltaTime();
}

void EntityPlayer::OnUpdate() {
    // At speed 5 and a frame of 0.02 s a walking actor moves 0.1, a dashing one 0.4.
    if (currentState() == State::Move && Situation::InBattle() && HasAttackableTarget())
        StepTowards(target->Position(), runSpeed * StageManager::DeltaTime() * (isDash ? dashSpeed : 1));
}

bool EntityPlayer::AcquireTarget() {
    // A target is kept for as long as it can be attacked, even if another has come nearer.
    if (!HasAttackableTarget())
        target = EntityManager::instance()->FindTarget(this, Object());
    return static_cast<bool>(target);
}

void EntityPlayer::AttackOrMove() {
    const Ref<AttackInfo> attack = GetAvailableAttack();
    // An attack without a clip returns false, and the actor sets off at once instead of standing
    // for a step.
    if (!attack || !Attack(attack))
        Move();
}

void EntityPlayer::Ready_Proc() {
    if (Situation::InBattle())
        ++frameReady;
    // A blacked out actor does not even look for a target.
    if (!IsInCC(Aura::CC::BLACKOUT) && AcquireTarget())
        AttackOrMove();
}

void EntityPlayer::Move() {
    SetcurrentState(State::Move);
    isDash = false;
    elapsedMoveTime = 0;
    entityBase->SetMove(true);
    entityBase->SetDash(false);
    if (IsMyself())
        WidenView(true);
}

void EntityPlayer::Move_Proc() {
    if (Situation::InBattle())
        ++frameMove;
    if (!AcquireTarget())
        return SetcurrentState(State::Ready);
    // The result is not needed: after an attack without a clip the state is still Move, and the
    // walk goes on.
    if (const Ref<AttackInfo> attack = GetAvailableAttack()) {
        Attack(attack);
        return;
    }
    if (isDash)
        return;
    elapsedMoveTime += StageManager::FixedDeltaTime();
    // Both must hold: after 1.4 s of running at a distance of 9 the actor still walks, and it
    // dashes once it is within 7. The dash then lasts until the walk ends or Move() is called
    // again.
    if (elapsedMoveTime >= dashDelay && IsTargetWithin(dashLimit)) {
        isDash = true;
        entityBase->SetDash(true);
    }
}

bool EntityPlayer::Attack(const Ref<AttackInfo>& info) {
    currentAttackInfo = info;
    // A skill moves the skill cursor on and starts the normal attacks over from the first; a
    // normal attack moves just its own cursor. With three attacks the cursor goes 0, 1, 2, 0. The
    // list concerned must not be empty.
    if (info.As<SkillInfo>()) {
        nextSkillIndex = (nextSkillIndex + 1) % listSkill.size();
        nextAttackIndex = 0;
    } else {
        nextAttackIndex = (nextAttackIndex + 1) % listAttack.size();
    }

    // With no clip there is no event to report the end, so start and end both happen here and the
    // state stays as it was.
    if (info->aniID == 0) {
        SetGlobalCool(GameData::SkillGlobalCool);
        info->OnAttackStart();
        info->OnEndDelay();
        return false;
    }
    // One attack may directly follow another. The reset makes this a new entry into the state, so
    // that Attack_Init() runs for the new attack too.
    if (currentState() == State::Attack)
        mode.Reset();
    SetcurrentState(State::Attack);
    SetAction(info->aniID);
    FaceTarget();
    return true;
}

void EntityPlayer::Attack_Init() {
    // An end left over from the previous attack would otherwise finish this one in its first step.
    attackEnded = false;
    elapsedAttackTime = 0;
    if (!currentAttackInfo)
        return;
    currentAttackInfo->OnAttackStart();
    if (currentAttackInfo.As<SkillInfo>())
        SetGlobalCool(GameData::SkillGlobalCool);
}

void EntityPlayer::Attack_Proc() {
    const bool inBattle = Situation::InBattle();
    if (inBattle)
        ++frameAttack;
    elapsedAttackTime += StageManager::FixedDeltaTime();
    if (elapsedAttackTime > kLongestAttack)
        EndAttack();
    // The flag is taken down before the battle is asked about, so an end reported outside a battle
    // is used up and does not start an attack later.
    if (!std::exchange(attackEnded, false) || !inBattle)
        return;
    if (AcquireTarget())
        AttackOrMove();
    else
        SetcurrentState(State::Ready);
}

void EntityPlayer::OnAttackEnd(uint32_t) {
    EndAttack();
}

// Leaves the state alone: the next Attack_Proc() picks up the flag and decides what follows.
// Clearing the time keeps the limit from ending the same attack again in the next step.
void EntityPlayer::EndAttack() {
    attackEnded = true;
    elapsedAttackTime = 0;
    if (currentAttackInfo)
        currentAttackInfo->OnEnd();
}

void EntityPlayer::Stop() {
    if (IsDead())
        return;
    SetcurrentState(State::Ready);
    // The speeds are applied after the animator has been reset, not before.
    entityBase->Rebind();
    ApplyAnimationSpeeds();
    if (currentAttackInfo)
        currentAttackInfo->Clear();
}

bool EntityPlayer::IsAttackable() const {
    return currentState() != State::Init && !IsDead() && IsVisible();
}

void EntityPlayer::Die() {
    SetcurrentState(State::Die);
    entityBase->StopAction();
    if (currentAttackInfo)
        currentAttackInfo->Clear();
    entityBase->SetDie(true);
    // Told last, when the state, the attack and the animation are already those of a dead actor.
    OnEntityDie();
}
