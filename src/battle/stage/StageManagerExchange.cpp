// What the server is told before and after a battle, and the result that follows: SendStart, SendEnd and BattleResult.

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/hud/InterInGame.h"
#include "battle/hud/bars/UIExpBar.h"
#include "battle/hud/bars/UIMoneyInfo.h"
#include "battle/hud/popups/InterPowerSaving.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/rewards/FieldRewardManager.h"
#include "battle/stage/screens/InterBattleResult.h"
#include "devtools/record/BattleRecord.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"
#include "flow/platform/NativeManager.h"
#include "flow/platform/partners/Analytics.h"
#include "flow/state/GameData.h"
#include "growth/pets/InterPet.h"
#include "modes/pvp/InterPVPToast.h"
#include "modes/raid/InterRaidToast.h"
#include "modes/rush/InterBattleEnd.h"
#include "modes/rush/InterDungeonBreak.h"
#include "modes/stages/InterStage.h"
#include "net/PacketManager.h"
#include "net/SocketMng.h"
#include "protocol/Enums.h"
#include "protocol/ErrorCode.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/ZonePackets.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

#include <cmath>

using namespace Zelqor::Enum;
using Network::SocketMng;

namespace {

constexpr float kOverlayAfter = 5;
constexpr float kReplyTimeout = 30;
constexpr float kDuelReadyTime = 1.5f;
/// A raid's step counts the own start reply and the party's push, and then that the count-down has begun.
constexpr int32_t kRaidReady = 2;
constexpr int32_t kRaidCountFrom = 2;

enum ResultStep : int32_t { kShown = 1, kPoseDue, kHolding };
constexpr float kPoseAfter = 0.5f;
constexpr float kRushResultTime = 3;
constexpr int32_t kVictoryPose = 502;
constexpr int32_t kDefeatPose = 503;

void CountFailedRequest() {
    UIPlayerInfo::ErrorSign(1);
}

/// Whether the fight of a duel may begin on this frame. Frames come a little faster than fixed steps, so each lies a
/// frame's shortfall earlier after the last step than the frame before it, and of as many frames as make up their
/// common cycle (six at 60 a second) just one lies within that shortfall after a step. The fight begins on that one, so
/// that its steps and the frames' moves between them interleave alike however long the server took to let it begin. At
/// any other pace (a frame as long as a step) it begins at once.
bool FrameBeginsDuel() {
    const double step = Time::kFixedStep;
    const double frame = Time::Delta();
    if (frame <= 0 || frame >= step)
        return true;
    return std::fmod(Time::Scaled(), step) < step - frame;
}

/// The common cycle at 60 frames a second; a pace that takes longer gives up on it.
constexpr int32_t kMostFramesToMeet = 6;

/// The duellists face each other for a moment, and the fight begins on the first frame of the cycle, so that it goes
/// alike whenever the server's answer came.
Task BeginDuel(Callback<> begin) {
    co_await Seconds{kDuelReadyTime};
    for (int32_t frame = 0; frame < kMostFramesToMeet && !FrameBeginsDuel(); ++frame)
        co_await NextFrame{};
    begin();
}

bool IsLostBattle(int32_t code) {
    return code == Zelqor::ErrorCode::ERROR_ZONE_TIMEOUT || code == Zelqor::ErrorCode::ERROR_ZONE_FAIL;
}

/// The last stage 25 or 50 that the player has cleared.
uint32_t CheckpointOf(int32_t maxZone) {
    constexpr int32_t kMiddle = 25;
    constexpr int32_t kLast = 50;
    const auto [chapter, stage] = TableHelper::GetChapterStage(maxZone);
    if (stage < kMiddle)
        return TableHelper::GetZoneID(chapter - 1, kLast);
    return TableHelper::GetZoneID(chapter, stage < kLast ? kMiddle : stage);
}

void StoreDungeonProgress(const Zelqor::Packet::_PACKET_RESPONSE_ZONE_END& reply) {
    Zelqor::Extensions_Struct::UpdateDungeonIndex(GameData::Inst()->UserData(), reply.nZoneType, reply.nIndex);
}

void LogDungeonClear(const _TABLE_ZONE& zone) {
    if (const auto analytics = Analytics::Analytics::Get()) {
        const std::string type(EnumName(static_cast<eZONETYPE>(zone.dwZoneType)));
        analytics->LogEvent(Analytics::Event::CLEAR_DUNGEON,
                            {{Analytics::Param::DUNGEON_TYPE, type}, {Analytics::Param::ZONE_ID, zone.dwID}});
    }
}

} // namespace

// The wait for either reply

void StageManager::BeginReplyWait() {
    showWait = false;
    stateElapsedTime = 0;
}

void StageManager::WaitForReply() {
    stateElapsedTime += Time::UnscaledDelta();
    // Once the session is over no reply comes, and the message that says so must stay within reach.
    const Ref<SocketMng> session = SocketMng::Get();
    const bool over = session && session->behaviorState() == SocketMng::BehaviorState::Logout;
    if (!showWait && !over && stateElapsedTime > kOverlayAfter) {
        showWait = true;
        InterWait::Show(true, false, kReplyTimeout);
        NativeManager::instance()->ShowIndicator();
    } else if (showWait && stateElapsedTime > kReplyTimeout) {
        const Ref<SocketMng> connection = SocketMng::Get();
        if (connection && connection->behaviorState() == SocketMng::BehaviorState::GameProcess)
            connection->SetBehaviorState(SocketMng::BehaviorState::Error);
    }
}

void StageManager::EndReplyWait() {
    if (!std::exchange(showWait, false))
        return;
    stateElapsedTime = 0;
    InterWait::Show(false);
    NativeManager::instance()->HideIndicator();
}

// SendStart

void StageManager::SendStart_Init() {
    BeginReplyWait();
    realtimeSinceBattle = Time::Real() - realtimeSinceBattle;
    Send_ZoneStart(tblZone->dwID);
}

void StageManager::SendStart_Proc() {
    if (CurrentType() != ZONETYPE_RAID) {
        WaitForReply();
    } else if (const auto& raid = GameData::Inst()->RaidInfo(); raid && raid->battleStep == kRaidReady) {
        ++raid->battleStep;
        stageCoroutine = StartTask(CountDownRaid());
    }
}

void StageManager::Send_ZoneStart(uint32_t zonId) {
    const auto listener = [self = Ref(this), zonId](StartReply& reply) {
        return self ? self->OnZoneStart(zonId, reply) : reply.nReturnCode;
    };
    zoneConnection = Network::Packets().ConnectionNumber();
    Network::Packets().Send_ZoneStart(listener, static_cast<int32_t>(zonId), static_cast<float>(realtimeSinceBattle));
}

int32_t StageManager::OnZoneStart(uint32_t zoneID, const StartReply& reply) {
    EndReplyWait();
    if (reply.nReturnCode <= 0) {
        SetPass(reply.nReapeat == 0);
        StageChange(reply.nZoneID);
        LeaveRaidParty();
        CountFailedRequest();
        return reply.nReturnCode;
    }

    const Ref<GameData> game = GameData::Inst();
    User().nZone = static_cast<int32_t>(zoneID);
    if (stageChangeLock == reply.nZoneID)
        StageChangeLock(0);
    Zelqor::Extensions_Packet::UpdatePoint(game->UserData(), reply.llPoint);
    if (interInGame && interInGame->IsOpened())
        interInGame->UpdatePoint();

    const bool substituted = CurrentType() == ZONETYPE_DUNGEONMASTER;
    if (substituted)
        Player()->SubstituteAbility = reply.DungeonMasterLastAbility;
    game->UpdateAbility(reply.llAbility, substituted ? reply.DungeonMasterLastAbility : reply.LastAbility,
                        reply.fPenetRate, reply.fHitRate, true);
    Player()->InitHp();

    if (CurrentType() == ZONETYPE_1VS1_PVP)
        StartTask(BeginDuel(Bind(this, &StageManager::BeginBattle)));
    else if (CurrentType() != ZONETYPE_RAID)
        BeginBattle();
    else if (game->RaidInfo())
        ++game->RaidInfo()->battleStep;
    return reply.nReturnCode;
}

void StageManager::BeginBattle() {
    if (currentState() == State::SendStart)
        SetcurrentState(State::Battle);
}

Task StageManager::CountDownRaid() {
    for (int32_t count = kRaidCountFrom; count >= 0; --count) {
        if (const auto toast = UGUIManager::GetUI<InterRaidToast>())
            toast->CountDown(count);
        co_await Seconds{1};
    }
    BeginBattle();
}

// SendEnd

void StageManager::SendEnd_Init() {
    BeginReplyWait();
    // A zone begun before the last log-in begins again (ReLogin) rather than end with a refusal for the player to read.
    if (!tblZone || zoneConnection != Network::Packets().ConnectionNumber())
        return;
    Send_ZoneEnd(tblZone->dwID, battleResultType == BattleResultType::FailureDie ? 1 : 0);
    if (tblZone->dwZoneType == ZONETYPE_GUILD_BOSS)
        InterGuildMember::Send_GuildBossDamage(static_cast<double>(GameData::Inst()->nDamageCount));
}

void StageManager::SendEnd_Proc() {
    WaitForReply();
}

void StageManager::SendEnd_Term() {
    realtimeSinceBattle = Time::Real();
}

void StageManager::Send_ZoneEnd(uint32_t zoneId, int32_t die) {
    const auto listener = [self = Ref(this), zone = tblZone](EndReply& reply) {
        return self ? self->OnZoneEnd(zone, reply) : reply.nReturnCode;
    };
    Network::Packets().Send_ZoneEnd(listener, static_cast<int32_t>(zoneId), die, BattleTime, FRAME,
                                    static_cast<float>(realtimeSinceBattle), realBattleTime);
}

int32_t StageManager::OnZoneEnd(const Shared<_TABLE_ZONE>& zone, const EndReply& reply) {
    EndReplyWait();
    const auto next = TableManager::instance().mTableZone.Find(reply.dwNextZoneID);
    if (next && next->dwZoneType == ZONETYPE_FIELD)
        User().nSaveZone = static_cast<int32_t>(reply.dwNextZoneID);

    if (IsLostBattle(reply.nReturnCode)) {
        OnZoneLost(reply);
        return 0; // A result, not an error to be shown.
    }
    if (reply.nReturnCode > 0) {
        OnZoneWon(*zone, reply);
    } else {
        SetPass(reply.nReapeat == 0);
        StageChange(reply.dwNextZoneID);
        CountFailedRequest();
    }
    return reply.nReturnCode;
}

void StageManager::OnZoneLost(const EndReply& reply) {
    if (reply.nZoneType == ZONETYPE_RUSH_DUNGEON)
        StoreDungeonProgress(reply);
    const bool advanced = Pass();
    SetPass(reply.nReapeat == 0);
    // The server has the hero repeat an easier stage from now on, which the player must learn of.
    fallBack = advanced && !Pass() && CurrentType() == ZONETYPE_FIELD && tblZone ? reply.dwNextZoneID : 0;
    const bool timedOut = reply.nReturnCode == Zelqor::ErrorCode::ERROR_ZONE_TIMEOUT;
    ShowResult(timedOut ? BattleResultType::FailureTime : BattleResultType::FailureDie, reply.dwNextZoneID);
    ReportToPowerSaving(reply, 0);
    if (CurrentType() != ZONETYPE_FIELD)
        MessageBox::Clear();
}

void StageManager::OnZoneWon(const _TABLE_ZONE& zone, const EndReply& reply) {
    fallBack = 0;
    // The pet dungeon rewards pets and soul stones that the zone's reply does not list.
    if (zone.dwZoneType == ZONETYPE_PET_DUNGEON)
        InterPet::Send_InventoryInfo([](int32_t /*changed*/) { InterPet::BadgeAllCheck(0); });
    ShowResult(BattleResultType::Success, ZoneAfterWin(zone, reply));
    if (reply.nZoneType != ZONETYPE_NONE)
        StoreDungeonProgress(reply);
    ReportToPowerSaving(reply, BattleTime);
    if (BattleRecord::DisplayInfo())
        if (const Ref<BattleRecord> record = BattleRecord::Inst())
            record->UpdateBattleInfo(BattleTime);
}

uint32_t StageManager::ZoneAfterWin(const _TABLE_ZONE& zone, const EndReply& reply) {
    switch (zone.dwZoneType) {
    case ZONETYPE_FIELD: return ZoneAfterField(reply);
    case ZONETYPE_1VS1_PVP:
    case ZONETYPE_RAID:
    case ZONETYPE_GUILD_BOSS: return reply.dwNextZoneID;
    case ZONETYPE_DUNGEONMASTER: return reply.dwNextZoneID != 0 ? reply.dwNextZoneID : User().nSaveZone;
    case ZONETYPE_GUILD_DUNGEON: SetPass(reply.nReapeat == 0); return ZoneAfterDungeon(zone, reply);
    default:
        LogDungeonClear(zone);
        MessageBox::Clear();
        return ZoneAfterDungeon(zone, reply);
    }
}

uint32_t StageManager::ZoneAfterField(const EndReply& reply) {
    const Ref<GameData> game = GameData::Inst();
    game->SetMaxZone(reply.nMaxZone);
    SetPass(reply.nReapeat == 0);
    if (const auto stages = UGUIManager::GetOpened<InterStage>())
        stages->UpdateStageNode();

    // A zone that asks for a higher awakening level sends the player back, to farm the last checkpoint.
    auto& zones = TableManager::instance().mTableZone;
    const auto next = zones.Find(reply.dwNextZoneID);
    const int64_t neededLevel = next ? next->Recommendations.At(ZONERECOMMEND_LEVEL2) : 0;
    if (neededLevel == 0 || User().llPoint.At(LEVEL2) >= neededLevel)
        return reply.dwNextZoneID;
    SetLoopPass(false, false);
    MessageBox::Set(Format(TableHelper::GetLocalization("UI_Stage_Message_306"), neededLevel));
    const uint32_t checkpoint = CheckpointOf(game->MaxZone());
    const auto row = zones.Find(checkpoint);
    return row && row->dwZoneType == ZONETYPE_FIELD ? checkpoint : reply.dwNextZoneID;
}

uint32_t StageManager::ZoneAfterDungeon(const _TABLE_ZONE& zone, const EndReply& reply) {
    if (zone.dwNextStage == 0)
        SetDungeonPass(false);
    return dungeonAutoPass ? zone.dwNextStage : reply.dwNextZoneID;
}

void StageManager::ShowResult(BattleResultType result, uint32_t nextZone) {
    battleResultType = result;
    if (currentState() != State::SendEnd)
        return;
    nextStage = nextZone;
    SetcurrentState(State::BattleResult);
}

void StageManager::ReportToPowerSaving(const EndReply& reply, float battleTime) const {
    if (!GameData::Inst()->isPowerSaving)
        return;
    if (const auto screen = UGUIManager::GetOpened<InterPowerSaving>())
        screen->UpdateGameInfo(reply.nReturnCode, reply.dwNextZoneID, reply.nReapeat == 0, battleTime);
}

// BattleResult

void StageManager::BattleResult_Init() {
    step = 0;
    elapsedTime = 0;
    if (InterDungeonBreak::IsRushDungeon()) {
        stageCoroutine = StartTask(InitRushDungeonResult());
        return;
    }
    step = kShown;
    if (CurrentType() == ZONETYPE_1VS1_PVP) {
        if (const auto toast = UGUIManager::GetUI<InterPVPToast>())
            toast->Result(static_cast<int32_t>(battleResultType));
    } else if (CurrentType() == ZONETYPE_RAID) {
        if (const auto toast = UGUIManager::GetUI<InterRaidToast>())
            toast->Result();
    } else if (const auto panel = UGUIManager::Open<InterBattleResult>()) {
        panel->SetResult(battleResultType);
        TellFallBack(*panel);
    }
    if (battleResultType != BattleResultType::Success)
        return;
    if (interInGame) {
        interInGame->uiMoneyInfo->UpdateData(true);
        interInGame->uiExpBar->UpdateExp();
    }
    FieldRewardManager::Inst()->Open();
}

void StageManager::BattleResult_Proc() {
    if (step == kShown && elapsedTime > kPoseAfter) {
        step = kPoseDue;
    } else if (step == kPoseDue) {
        step = kHolding;
        elapsedTime = 0;
        StrikeResultPose();
    } else if (step == kHolding && elapsedTime >= ResultHoldTime()) {
        SetcurrentState(State::Clear);
    }
    elapsedTime += fixedDeltaTime;
}

void StageManager::BattleResult_Term() {
    ClearField();
}

/// A window or the power-saving screen may hide the result, and with it why the hub now says that the stage repeats.
void StageManager::TellFallBack(InterBattleResult& panel) {
    const uint32_t easier = std::exchange(fallBack, 0);
    panel.ShowFallBack(easier != 0);
    const auto to = TableManager::instance().mTableZone.Find(easier);
    if (!to || !tblZone || !IsBattleHidden())
        return;
    MessageBox::Set(Format(TableHelper::GetLocalization("UI_result_fell_back"), tblZone->dwZoneChapter,
                           tblZone->dwZoneStage, to->dwZoneChapter, to->dwZoneStage));
}

bool StageManager::IsBattleHidden() {
    using enum UGUIManager::UIGroup;
    if (GameData::Inst()->isPowerSaving)
        return true;
    for (const UGUIManager::UIGroup layer : {Popup, PopupInfo, Window})
        if (const Ref<SceneObject> panels = UGUIManager::GetUIGroupTransform(layer))
            for (const SceneObject* panel : panels->ChildrenView())
                if (panel->ActiveSelf())
                    return true;
    return false;
}

void StageManager::StrikeResultPose() const {
    const Ref<EntityMyself> player = Player();
    player->ClearSkill();
    player->InitAura();
    player->ClearConjurantInfo();
    switch (battleResultType) {
    case BattleResultType::FailureDie: PlayEffect(fxDeath, player->Position()); break;
    case BattleResultType::FailureTime: player->SetAction(kDefeatPose); break;
    case BattleResultType::Success:
        FieldRewardManager::Inst()->Take(player);
        player->SetAction(kVictoryPose);
        break;
    case BattleResultType::None: break;
    }
    if (CurrentType() == ZONETYPE_RAID)
        EntityManager::instance()->MonsterRunAway(player->Object());
}

float StageManager::ResultHoldTime() const {
    if (CurrentType() != ZONETYPE_RAID)
        return battleResultType == BattleResultType::Success ? 1 : 2;
    const auto& raid = GameData::Inst()->RaidInfo();
    return raid && raid->bAutoRaid ? 4 : 6;
}

Task StageManager::InitRushDungeonResult() {
    const Ref<InterBattleEnd> end = UGUIManager::GetUI<InterBattleEnd>();
    if (end)
        end->OpenReward();
    co_await Seconds{kPoseAfter};
    Player()->ClearSkill();
    Player()->ClearConjurantInfo();
    co_await Seconds{kRushResultTime};
    if (end)
        end->OnClose();
    SetcurrentState(State::Clear);
}
