#pragma once

#include "battle/stage/screens/StageTips.h"
#include "core/Mode.h"
#include "engine/Prelude.h"
#include "engine/math/Curve.h"
#include "protocol/Forward.h"
#include "protocol/enums/BattleEnums.h"
#include "tables/rows/RowsFwd.h"

class Entity;
class EntityMyself;
class InterBattleResult;
class InterInGame;
class MonsterGroupRoot;
class ParticleSystem;
class UIWaveBar;

/// Carries the player from zone to zone, and is the clock of the battle. The usual round is
///
///     Change (loads the scene) > Init > SendStart > Battle > SendEnd > BattleResult > Clear > Init or Change
///
/// and StageChange() jumps to Clear from anywhere. The battle is fought here, but the server decides what follows it.
class StageManager : public Component {
public:
    /// `BattleEvent` and `Hold` are never entered.
    NESTED_ENUM(State, Init, SendStart, Battle, BattleEvent, SendEnd, BattleResult, Clear, Change, Hold);
    NESTED_ENUM(BattleResultType, None, Success, FailureTime, FailureDie);

    /// Empty unless the battle scene is loaded.
    static inline Ref<StageManager> Inst;

    /// What everything in the battle steps by, in a frame and in a fixed step; 0 without a battle scene.
    static float DeltaTime() { return Inst ? Inst->deltaTime : 0; }
    static float FixedDeltaTime() { return Inst ? Inst->fixedDeltaTime : 0; }

    /// The state requested, which is entered in the next fixed step.
    State currentState() const { return mode.Get(); }
    void SetcurrentState(State state) { mode.Set(state); }
    bool IsBattle() const { return currentState() == State::Battle; }
    void StateHold() {}

    // Moving between zones. Nothing else loads a zone's scene.

    void StageChange(uint32_t zoneID);
    /// The server is about to move the player there: until it does, or for 20 s, no other zone is entered.
    void StageChangeLock(uint32_t zoneID);
    /// To the zone that the server chose.
    void StageChangeNextZone() { StageChange(nextStage); }
    void StageChangeCurrentZone();
    /// Back to the field.
    void DungeonExit();
    /// The connection was restored, and the server has forgotten the zone.
    void ReLogin();
    /// Replaces the zone's scene.
    Task LoadScene(std::string sceneName, Callback<> done);

    /// Whether a cleared field zone leads on to the next, or is repeated.
    bool Pass() const;
    void SetPass(bool pass);
    /// Also tells the server. With `request`, the player is asked before moving on.
    void SetLoopPass(bool pass, bool request);
    /// Whether a cleared dungeon leads on to its next floor.
    bool DungeonPass() const { return dungeonAutoPass; }
    void SetDungeonPass(bool pass);

    // The battle

    void BattleEnd(BattleResultType battleResult);
    void MonsterDie(const Ref<Entity>& entity);
    /// Seconds; 0 outside the battle and its result.
    float GetRemainTime() const;
    /// The same, and their share of the whole.
    std::pair<float, float> GetRemainTimeRate() const;
    /// The wave bar's title.
    std::string StageInfo() const;
    void PrintStageMessage() { tips.Print(); }
    void PlayFxMonsterInOut(Vec3 position);

    /// The stick's deflection, as seen on the screen.
    void JoystickMove(Vec2 value);
    void JoystickStop();

    const Ref<InterInGame>& GetInterInGame() const { return interInGame; }

    /// The zone being played; null before the first is set up.
    Shared<_TABLE_ZONE> tblZone;
    Shared<_TABLE_ZONE> tblNextZone;
    uint32_t nextStage = 0;
    BattleResultType battleResultType = BattleResultType::None;
    /// Scaled seconds of fighting, and the waves that have been sent.
    float BattleTime = 0;
    int32_t Wave = 0;

    Ref<MonsterGroupRoot> monsterGroupRoot;
    /// The share of a knockback's distance that is covered, over its progress.
    Curve curveHitKnockback;
    Curve curveDeadKnockback;

protected:
    float deltaTime = 0;
    float fixedDeltaTime = 0;

private:
    using ZoneType = Zelqor::Enum::eZONETYPE;
    using StartReply = Zelqor::Packet::_PACKET_RESPONSE_ZONE_START;
    using EndReply = Zelqor::Packet::_PACKET_RESPONSE_ZONE_END;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void AgeLock();
    void LoadEffect(std::string path, Ref<ParticleSystem> StageManager::* slot);
    static void PlayEffect(const Ref<ParticleSystem>& effect, Vec3 position);
    static void Send_ChangeReapeat(int32_t repeat);
    static const Ref<EntityMyself>& Player();
    static Zelqor::Struct::_USER_DATA& User();
    static void ClearField();
    void LeaveRaidParty() const;
    /// Of `tblZone`.
    ZoneType CurrentType() const;
    /// Empty without the hub.
    Ref<UIWaveBar> WaveBar() const;

    // StageManagerZoneChange.cpp

    void Clear_Init();
    void Clear_Proc();
    void Clear_Term();
    void Change_Init();
    void Change_Term();
    void Init_Init();
    void Init_Proc();

    void ChooseNextZone();
    void DismissPlayer() const;
    void LeaveRushStep();
    Task LeaveRush();
    Task ChangeScene();
    void ReopenLobby() const;
    void SetUpZone();
    void SetUpWaves();
    void EquipPlayer(ZoneType previousType) const;

    // StageManagerExchange.cpp

    void SendStart_Init();
    void SendStart_Proc();
    void SendEnd_Init();
    void SendEnd_Proc();
    void SendEnd_Term();
    void BattleResult_Init();
    void BattleResult_Proc();
    void BattleResult_Term();

    void Send_ZoneStart(uint32_t zonId);
    void Send_ZoneEnd(uint32_t zoneId, int32_t die);
    void BeginReplyWait();
    void WaitForReply();
    void EndReplyWait();
    int32_t OnZoneStart(uint32_t zoneID, const StartReply& reply);
    void BeginBattle();
    Task CountDownRaid();
    int32_t OnZoneEnd(const Shared<_TABLE_ZONE>& zone, const EndReply& reply);
    void OnZoneLost(const EndReply& reply);
    void OnZoneWon(const _TABLE_ZONE& zone, const EndReply& reply);
    uint32_t ZoneAfterWin(const _TABLE_ZONE& zone, const EndReply& reply);
    uint32_t ZoneAfterField(const EndReply& reply);
    uint32_t ZoneAfterDungeon(const _TABLE_ZONE& zone, const EndReply& reply);
    void ShowResult(BattleResultType result, uint32_t nextZone);
    void TellFallBack(InterBattleResult& panel);
    /// Whether a window or the power-saving screen covers the battle and its result.
    static bool IsBattleHidden();
    void ReportToPowerSaving(const EndReply& reply, float battleTime) const;
    void StrikeResultPose() const;
    float ResultHoldTime() const;
    Task InitRushDungeonResult();

    // StageManagerBattle.cpp

    void Battle_Init();
    void Battle_Proc();
    void Battle_Term();

    void SetUpWaveBar();
    /// `None` while the battle goes on.
    BattleResultType Outcome() const;
    /// Ends the battle, or else counts the step. Gives whether the wave bar is due for a refresh.
    bool Fight();
    void RefreshWaveBar();
    void RefreshGuildBossBar(UIWaveBar& bar) const;
    void ShowWave(int32_t waveIndex) const;
    /// False when there is none left.
    bool SendNextWave();
    void InitDungeonBreak();
    void DungeonBreakProc();

    Mode<StageManager, State> mode{this};
    Ref<InterInGame> interInGame;
    Ref<ParticleSystem> fxIn;
    Ref<ParticleSystem> fxOut;
    Ref<ParticleSystem> fxDeath;
    Ref<ParticleSystem> fxMonsterInOut;
    /// The name of the zone's scene, from the moment it is asked for.
    std::string activeScene;
    /// A change of scene has begun and not finished, so whatever comes next needs one too.
    bool sceneInFlux = true;
    /// What the state has under way; a StageChange() stops it.
    TaskHandle stageCoroutine;
    bool dungeonAutoPass = false;
    /// The easier field zone that a lost battle sent the player back to, from then on repeating it; 0 if none.
    uint32_t fallBack = 0;

    /// The phase within a state, and the time spent in it.
    int32_t step = 0;
    float elapsedTime = 0;
    /// The wait for a reply, and whether it has put up the overlay.
    float stateElapsedTime = 0;
    bool showWait = false;
    /// The connection on which the zone began. A log-in makes the server forget it, and refuse its end.
    uint32_t zoneConnection = 0;
    uint32_t stageChangeLock = 0;
    float elapsedTimeLock = 0;

    double realtimePrevFrame = 0;
    float realtimeDelta = 0;

    // What the server is told, to check the battle's pace by.
    /// A moment of real time, until a request turns it into the time since.
    double realtimeSinceBattle = 0;
    float realBattleTime = 0;
    uint32_t FRAME = 0;

    float clearTime = 0;
    /// In tenths of a second, when the wave bar was last refreshed.
    int32_t lastBattleTime = 0;
    /// Until the next wave: on an empty field, and in the rush.
    float delay = 0;
    float _preTime = 0;
    StageTips tips;
    /// Where the guild boss's damage bar stood when the battle began.
    int32_t guildBossDamageStep = 0;
    float guildBossDamageStepRate = 0;

    REFLECT(StageManager, Component, FIELDS(monsterGroupRoot, curveHitKnockback, curveDeadKnockback),
            PROPERTY("currentState", currentState, SetcurrentState), FIELDS(nextStage, battleResultType),
            OPERATIONS(StageChange, DungeonExit, SetLoopPass, SetDungeonPass, JoystickMove, JoystickStop),
            OPERATIONS(Clear_Init, Clear_Proc, Clear_Term, Change_Init, Change_Term, Init_Init, Init_Proc),
            OPERATIONS(SendStart_Init, SendStart_Proc, SendEnd_Init, SendEnd_Proc, SendEnd_Term),
            OPERATIONS(Battle_Init, Battle_Proc, Battle_Term, BattleResult_Init, BattleResult_Proc, BattleResult_Term));
};
