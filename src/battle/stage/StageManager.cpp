/*
 * Moves the player between zones and keeps the battle's clock. Each fixed step first sets the time
 * step, then runs the current state, and last ages the lock on zone changes. The ways out of a
 * zone offered here lead through StageChange(), which stops the running task, empties the field
 * and asks for the state Clear, while nextStage carries the target. Whether zones repeat is kept
 * in the shared user data and sent to the server from there. Effects load in the background, and
 * playing one that has not arrived does nothing.
 */
#include "battle/stage/StageManager.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/camera/CameraManager.h"
#include "battle/hud/InterInGame.h"
#include "battle/stage/rewards/FieldRewardManager.h"
#include "battle/stage/spawning/MonsterGroupRoot.h"
#include "core/assets/ResourceMngTemp.h"
#include "engine/world/Camera.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/platform/NativeManager.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/ZonePackets.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "quests/events/InterWinterEvent.h"
#include "social/chat/InterChatting.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(StageManager);

using namespace Zelqor::Enum;

namespace {

constexpr float kLockTimeout = 20;

/// After a hitch the engine may report more time than has passed.
float ClampedDelta() {
    // At a time scale of 2 and 0.016 s of unscaled time the cap is 0.032 s, so a reported 0.1 s
    // counts as 0.032 s.
    return std::min(Time::Delta(), Time::UnscaledDelta() * Time::Scale());
}

} // namespace

void StageManager::OnCreate() {
    Inst = this;
    nextStage = static_cast<uint32_t>(User().nZone);
    ChooseNextZone();
    // This is a request that a later fixed step takes up, so the loads and the HUD below are
    // started before the state is entered.
    SetcurrentState(State::Change);

    LoadEffect("Datas/FX/FX_chr_zonechange_in", &StageManager::fxIn);
    LoadEffect("Datas/FX/FX_chr_zonechange_out", &StageManager::fxOut);
    LoadEffect("Datas/FX/FX_chr_com_death_01", &StageManager::fxDeath);
    LoadEffect("Datas/FX/FX_Mon_zone_in", &StageManager::fxMonsterInOut);
    interInGame = UGUIManager::Open<InterInGame>();
    InterChatting::RequestChatBlockList();
}

void StageManager::OnStart() {
    if (const Ref<InterWinterEvent> layer = UGUIManager::GetUI<InterWinterEvent>())
        layer->EnableEventEffect(true);
}

void StageManager::OnDestroy() {
    // Emptied before the state machine ends, so DeltaTime() and FixedDeltaTime() already give 0
    // while it does.
    Inst = nullptr;
    mode.Term();
}

void StageManager::OnUpdate() {
    deltaTime = ClampedDelta();
}

void StageManager::OnFixedUpdate() {
    fixedDeltaTime = ClampedDelta();
    const double now = Time::Real();
    realtimeDelta = static_cast<float>(now - std::exchange(realtimePrevFrame, now));
    mode.Proc();
    AgeLock();
}

void StageManager::StageChange(uint32_t zoneID) {
    nextStage = zoneID;
    // Stopped before the new state is requested: the rush result, for one, would otherwise run on
    // and ask for Clear itself.
    stageCoroutine.Stop();
    ClearField();
    // A second change may come while Clear is already the requested state; Clear is then
    // initialised directly, so that it starts over for the new target.
    if (currentState() == State::Clear)
        mode.Init(State::Clear);
    else
        SetcurrentState(State::Clear);

    Player()->Init();
    Player()->ClearSkill();
    Player()->ClearConjurantInfo();
}

void StageManager::StageChangeLock(uint32_t zoneID) {
    stageChangeLock = zoneID;
    elapsedTimeLock = 0;
}

void StageManager::AgeLock() {
    // Zone 0 stands for no lock, which is why StageChangeLock(0) releases it.
    if (stageChangeLock == 0)
        return;
    elapsedTimeLock += fixedDeltaTime;
    if (elapsedTimeLock > kLockTimeout) {
        // Released before leaving, because a standing lock keeps other zones from being entered,
        // the saved one included.
        StageChangeLock(0);
        DungeonExit();
    }
}

void StageManager::StageChangeCurrentZone() {
    if (!tblZone)
        return;
    if (CurrentType() == ZONETYPE_FIELD) {
        const auto highestCleared = TableManager::instance().mTableZone.Find(User().nMaxZone);
        // Moving on is switched on only at the frontier. If the highest cleared zone is 7 and
        // leads to 8, restarting 8 turns it on and restarting 5 turns it off. The player is not
        // asked.
        SetLoopPass(highestCleared && highestCleared->dwNextStage == tblZone->dwID, false);
    }
    StageChange(tblZone->dwID);
}

void StageManager::DungeonExit() {
    StageChange(static_cast<uint32_t>(User().nSaveZone));
}

void StageManager::ReLogin() {
    LeaveRaidParty();
    DungeonExit();
    if (const Ref<NativeManager> native = NativeManager::instance())
        native->HideIndicator();
}

bool StageManager::Pass() const {
    // The stored flag is the inverse: 0 moves on, 1 repeats.
    return User().nReapeat == 0;
}

void StageManager::SetPass(bool pass) {
    User().nReapeat = pass ? 0 : 1;
    if (interInGame)
        interInGame->UpdateLoopPass();
}

void StageManager::SetLoopPass(bool pass, bool request) {
    // Nothing changes until the player confirms; the callback then comes back with `request` false
    // and takes the path below.
    if (pass && request) {
        const auto moveOn = [self = Ref(this)] {
            if (self)
                self->SetLoopPass(true, false);
        };
        MessageBox::Confirm(TableHelper::GetLocalization("UI_message_2"), moveOn,
                            TableHelper::GetLocalization("UI_message_1"));
        return;
    }
    SetPass(pass);
    Send_ChangeReapeat(User().nReapeat);
}

void StageManager::Send_ChangeReapeat(int32_t repeat) {
    InterWait::Show(true);
    const auto onReply = [](Zelqor::Packet::_PACKET_RESPONSE_CHANGE_REAPEAT& reply) {
        InterWait::Show(false);
        return reply.nReturnCode;
    };
    Network::Packets().Send_ChangeReapeat(onReply, repeat);
}

void StageManager::SetDungeonPass(bool pass) {
    dungeonAutoPass = pass;
    if (interInGame)
        interInGame->UpdateDungeonPass();
}

void StageManager::JoystickMove(Vec2 value) {
    const Ref<EntityMyself> player = EntityManager::FindMyself();
    const Ref<Camera> camera = CameraManager::Inst ? CameraManager::Inst->SceneCamera() : Ref<Camera>();
    // Just the camera's yaw turns the stick, so its pitch cannot tilt the move off the ground
    // plane. At yaw 0 a stick of (0, 1) becomes (0, 0, 1).
    if (IsBattle() && player && camera)
        player->MoveTo(Quat::Euler({0, camera->Object()->EulerAngles().y, 0}) * Vec3{value.x, 0, value.y});
}

void StageManager::JoystickStop() {
    if (const Ref<EntityMyself> player = EntityManager::FindMyself())
        player->MoveStop();
}

void StageManager::PlayFxMonsterInOut(Vec3 position) {
    PlayEffect(fxMonsterInOut, position);
}

void StageManager::LoadEffect(std::string path, Ref<ParticleSystem> StageManager::* slot) {
    ResourceMngTemp::Inst()->LoadAsync(std::move(path), [self = Ref(this), slot](Ref<SceneObject> original) {
        if (!self || !original)
            return;
        const Ref<SceneObject> effect = original->Instantiate(self->Object());
        effect->SetActive(false);
        (*self).*slot = effect->GetComponent<ParticleSystem>();
    });
}

void StageManager::PlayEffect(const Ref<ParticleSystem>& effect, Vec3 position) {
    if (!effect)
        return;
    effect->Object()->SetPosition(position);
    effect->Object()->SetActive(true);
    // There is one instance per effect, so a call during playback moves it and starts it afresh.
    effect->Clear();
    effect->Play();
}

const Ref<EntityMyself>& StageManager::Player() {
    return EntityManager::instance()->Myself();
}

Zelqor::Struct::_USER_DATA& StageManager::User() {
    return *GameData::Inst()->UserData();
}

void StageManager::ClearField() {
    if (const Ref<FieldRewardManager> rewards = FieldRewardManager::Get())
        rewards->Clear();
    if (const Ref<EntityManager> actors = EntityManager::Get())
        actors->Clear();
}

void StageManager::LeaveRaidParty() const {
    if (const auto& raid = GameData::Inst()->RaidInfo(); raid && CurrentType() == ZONETYPE_RAID)
        raid->nPartyID = 0;
}

StageManager::ZoneType StageManager::CurrentType() const {
    return tblZone ? static_cast<ZoneType>(tblZone->dwZoneType) : ZONETYPE_NONE;
}

Ref<UIWaveBar> StageManager::WaveBar() const {
    return interInGame ? interInGame->uiWaveBar : Ref<UIWaveBar>();
}
