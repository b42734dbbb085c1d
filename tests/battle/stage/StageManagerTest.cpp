/*
 * Plays whole zone changes through StageManager, with the local server answering and frames
 * stepped by hand. The fixture's Begin loads the tables, enters the game with a sample player and
 * waits for the first battle; a test then asks for a move, a win or a raid and compares the zone
 * where the next battle starts. Table rows, the raid's data and a few static settings are changed
 * in place to bring about the case wanted. The last test needs no scene and checks the arithmetic
 * of the guild boss's bar.
 */
#include "battle/stage/StageManager.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/camera/CameraManager.h"
#include "battle/stage/GuildBossSteps.h"
#include "devtools/record/BattleRecord.h"
#include "engine/input/Input.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "modes/rush/InterDungeonBreak.h"
#include "net/PacketManager.h"
#include "net/PushHooks.h"
#include "net/SocketMng.h"
#include "protocol/packets/contents/PvpPackets.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/contents/RaidData.h"
#include "protocol/state/contents/RaidInfo.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"

using enum StageManager::State;
using Result = StageManager::BattleResultType;
using namespace Zelqor::Struct;

namespace {

constexpr uint32_t kFirstZone = 100101;
// Where the mid-game player ends up when a move is refused, and again after the quarry, the arena
// or a rush is over.
constexpr uint32_t kSavedZone = 202601;
constexpr uint32_t kQuarry = 1001;
constexpr uint32_t kArena = 9001;
constexpr uint32_t kGuildBoss = 22001;

Shared<_TABLE_ZONE> Zone(uint32_t id) {
    return TableManager::instance().mTableZone.Find(id);
}

// The table must hold a zone of this type, as the row found is read without a check.
uint32_t FirstZoneOf(Zelqor::Enum::eZONETYPE type) {
    return TableManager::instance()
        .mTableZone.Values()
        .Find([type](auto zone) { return zone->dwZoneType == type; })
        ->dwID;
}

/// The battle scene without windows, against the local server.
class StageManagerTest : public OnlineTest {
protected:
    // The tables come first, then the player, then the scene. A failed assertion in here leaves
    // Begin alone, so the test that called it runs on.
    void Begin(std::string_view preset = "mid-game") {
        LoadSampleTables();
        EnterGame(preset);
        SceneLoader::Load("Stage");
        StepFrames();
        ASSERT_TRUE(Reach(Battle));
    }

    // Also used the other way round: EXPECT_FALSE(Reach(state, 10)) lets ten seconds pass and
    // fails if the state turns up in them.
    bool Reach(StageManager::State state, double seconds = 60) {
        return StepUntil([&] { return stage->currentState() == state; }, seconds);
    }

    /// The zone of the next battle.
    uint32_t NextBattle() {
        // The battle now running has to be left first; otherwise the wait for Battle would be met
        // at once and the old zone returned. Zero stands for no battle within the time limit.
        StepUntil([&] { return !stage->IsBattle(); });
        return Reach(Battle) ? stage->tblZone->dwID : 0;
    }

    // Returns the zone that the player really arrives in, which need not be the one asked for:
    // GoTo(77) gives 202601.
    uint32_t GoTo(uint32_t zoneID) {
        stage->StageChange(zoneID);
        return NextBattle();
    }

    // Declares the win instead of fighting for it, so where it leads doesn't hang on how strong
    // the sample player is.
    uint32_t Win() {
        StepFrames(2);
        stage->BattleEnd(Result::Success);
        return NextBattle();
    }

    /// With the player and one more in the party, as the server's pushes would have it; the zone lasts a second.
    Shared<_RAID_INFO> EnterRaid() {
        const auto raid = MakeShared<_RAID_INFO>();
        raid->MemberData = SharedList<Shared<_RAID_PLAYER_INFO>>::Make();
        // The rank is added to the player's own ID, so rank 0 is the player and rank 99 somebody
        // else, who comes first in the list.
        for (const int32_t rank : {99, 0}) {
            const auto member = MakeShared<_RAID_PLAYER_INFO>();
            member->nMemberID = game->UserData()->dwPlayerID + rank;
            member->nRank = rank;
            raid->MemberData.Add(member);
        }
        game->SetRaidInfo(raid);
        const uint32_t zone = FirstZoneOf(Zelqor::Enum::ZONETYPE_RAID);
        Zone(zone)->dwPlayTime = 1;
        PushHooks::raidZoneReserved(static_cast<int32_t>(zone));
        PushHooks::raidZoneDue(static_cast<int32_t>(zone));
        // The caller plays the server from here on by changing this object, as with battleStep and
        // eState.
        return raid;
    }

    // Refers to the static itself, since the fixture is built before Begin loads the scene; a copy
    // would keep what stood there then. It also lets a test see the manager gone after a shutdown.
    const Ref<StageManager>& stage = StageManager::Inst;
    const Ref<GameData> game = GameData::Inst();
};

} // namespace

// The scene found at the start is held and not looked up again, so a forest that was unloaded and
// loaded anew on the way to 200301 would fail too.
TEST_F(StageManagerTest, OnlyAnotherChapterOrTypeLoadsAScene) {
    Begin();
    const Ref<Scene> forest = Scene::Find("Zone_Forest");
    EXPECT_EQ(GoTo(200301), 200301u);
    EXPECT_TRUE(forest);
    EXPECT_EQ(GoTo(kFirstZone), kFirstZone);
    EXPECT_FALSE(forest);
}

// The second move is asked for once the forest is already gone, so going back has to load it again
// and leave nothing of the meadow behind.
TEST_F(StageManagerTest, AChangeThatIsCalledOffHalfwayStillEndsInTheRightScene) {
    Begin();
    stage->StageChange(kFirstZone);
    ASSERT_TRUE(StepUntil([] { return !Scene::Find("Zone_Forest"); }));
    EXPECT_EQ(GoTo(kSavedZone), kSavedZone);
    EXPECT_TRUE(Scene::Find("Zone_Forest"));
    EXPECT_FALSE(Scene::Find("Zone_Meadow"));
}

TEST_F(StageManagerTest, TheGuildBossIsSeenFromAfarUntilItsZoneIsLeft) {
    Begin();
    const int32_t chosen = CameraManager::Inst->ZoomIndex();
    EXPECT_EQ(GoTo(kGuildBoss), kGuildBoss);
    EXPECT_EQ(CameraManager::Inst->ZoomIndex(), 2);
    EXPECT_EQ(GoTo(kFirstZone), kFirstZone);
    EXPECT_EQ(CameraManager::Inst->ZoomIndex(), chosen);
}

// The two ids without a row are expected in the log, 204901 is not, and the three moves together
// leave a single popup.
TEST_F(StageManagerTest, AZoneWithoutARowOrBeyondReachLeadsToTheSavedOne) {
    Begin();
    const ExpectLog missing("zone table is null (id:77");
    const ExpectLog unnamed("zone table is null (id:0");
    EXPECT_EQ(GoTo(77), kSavedZone);
    EXPECT_EQ(GoTo(0), kSavedZone);
    EXPECT_EQ(GoTo(204901), kSavedZone);
    EXPECT_EQ(PopupTexts().size(), 1u);
}

// The win's own move waits behind the lock: after 19 seconds the stage is still in Clear, and once
// the lock is gone the win leads to 202701, not to the arena that the lock names.
TEST_F(StageManagerTest, ALockHoldsOtherMovesBackUntilItExpires) {
    Begin();
    stage->StageChangeLock(kArena);
    StepFrames();
    stage->BattleEnd(Result::Success);
    StepSeconds(19);
    EXPECT_EQ(stage->currentState(), Clear);
    EXPECT_EQ(NextBattle(), 202701u);
}

// A tap that the player is making when the zone is left (in a window that the change would close) lands first: the
// change waits for its release, a second at most.
TEST_F(StageManagerTest, AZoneIsLeftOnlyOnceTheTapInFlightIsMadeOrASecondHasPassed) {
    Begin();
    const auto press = [](InputEvent::Type type) {
        Input::Inject({.type = type, .position = {4, 4}});
        StepFrames();
    };
    press(InputEvent::Type::PointerDown);
    stage->StageChange(200301);
    // The second of grace doesn't start with the call: 1.5 seconds after it the press still holds
    // the stage in Clear, while 2.2 seconds after the next call it no longer does.
    StepSeconds(1.5);
    EXPECT_EQ(stage->currentState(), Clear) << "held for the tap";
    press(InputEvent::Type::PointerUp);
    StepSeconds(0.1);
    EXPECT_NE(stage->currentState(), Clear);
    EXPECT_EQ(NextBattle(), 200301u);

    press(InputEvent::Type::PointerDown);
    stage->StageChange(kSavedZone);
    StepSeconds(2.2);
    EXPECT_NE(stage->currentState(), Clear) << "a press that is held on waits no longer";
    press(InputEvent::Type::PointerUp);
    EXPECT_EQ(NextBattle(), kSavedZone);
}

// The second LOGIN is the reconnection. It puts the player back in the saved zone, and the 200101
// that was asked for is dropped.
TEST_F(StageManagerTest, AnUnansweredStartReconnectsAndPlaysOn) {
    Begin();
    server.Drop("ZONE_START");
    stage->StageChange(200101);
    ASSERT_TRUE(Reach(SendStart));
    // An unanswered request holds virtual time to the real clock's pace.
    Time::SetScale(15);
    ASSERT_TRUE(Reach(Clear));
    Time::SetScale(1);
    EXPECT_TRUE(Reach(Battle));
    EXPECT_EQ(stage->tblZone->dwID, kSavedZone);
    EXPECT_EQ(server.Count("LOGIN"), 2);
}

// A raid's start holds every other move back with a lock, and the lock's expiry takes the player back to the field: so
// a start that is never answered costs the raid, and the next zone's start is asked on the same connection.
TEST_F(StageManagerTest, ARaidsUnansweredStartEndsInTheFieldOnceItsLockExpires) {
    Begin();
    server.Drop("ZONE_START");
    EnterRaid();
    ASSERT_TRUE(Reach(SendStart));
    // Measured in scaled time, so running fifteen times as fast doesn't distort the twenty
    // seconds.
    const double entered = Time::Scaled();
    // An unanswered request holds virtual time to the real clock's pace.
    Time::SetScale(15);
    ASSERT_TRUE(Reach(Battle, 30));
    Time::SetScale(1);
    EXPECT_GE(Time::Scaled() - entered, 20);
    EXPECT_LT(Time::Scaled() - entered, 25) << "the raid is given up before its reply would be";
    EXPECT_EQ(stage->tblZone->dwID, kSavedZone);
    // One start for the first battle, the raid's that got no answer, and the field's after it. A
    // single LOGIN shows that the connection was kept.
    EXPECT_EQ(server.Count("ZONE_START"), 3);
    EXPECT_EQ(server.Count("LOGIN"), 1);
}

TEST_F(StageManagerTest, AWaitAfterTheSessionIsOverRaisesNoBusyIndicator) {
    Begin();
    Network::SocketMng::Inst()->SetBehaviorState(Network::SocketMng::BehaviorState::Logout);
    stage->StageChange(200101);
    ASSERT_TRUE(Reach(SendStart));
    StepSeconds(8);
    // Still waiting after eight seconds, so the indicator is missing during the wait and not
    // because the wait had ended.
    EXPECT_EQ(stage->currentState(), SendStart);
    EXPECT_FALSE(Scene::FindObject("SystemOverlay(Clone)/systemBusy"));
}

// The demand is put on 202701, where a win in 202601 would lead; the player goes back to 202501
// instead.
TEST_F(StageManagerTest, TooLowAnAwakeningLevelRepeatsTheCheckpoint) {
    Begin();
    Zone(202701)->Recommendations[2] = 3;
    EXPECT_EQ(Win(), 202501u);
    EXPECT_FALSE(stage->Pass());
    EXPECT_THAT(PopupTexts(), testing::ElementsAre(testing::HasSubstr("awakening level 3")));
}

// The same demand on the next zone, but a new player has no checkpoint to fall back to, so the win
// leads to 100201 all the same.
TEST_F(StageManagerTest, BeforeTheFirstCheckpointTheServersZoneHolds) {
    Begin("new");
    Zone(100201)->Recommendations[2] = 3;
    EXPECT_EQ(Win(), 100201u);
}

// Without the pass a won floor leads back to the field. With it floor 1009 leads to 1010, and
// winning that one returns the player and switches the pass off.
TEST_F(StageManagerTest, DungeonPassClimbsUntilTheLastFloor) {
    Begin();
    GoTo(kQuarry);
    EXPECT_EQ(Win(), kSavedZone);

    GoTo(kQuarry + 8);
    stage->SetDungeonPass(true);
    EXPECT_EQ(Win(), kQuarry + 9);
    EXPECT_EQ(Win(), kSavedZone);
    EXPECT_FALSE(stage->DungeonPass());
}

// The opponent has a new player's abilities against a mid-game hero, so the fight itself brings
// the win; nothing here calls BattleEnd.
TEST_F(StageManagerTest, ADuelHasNoWavesAndEndsWithTheOpponent) {
    Begin();
    const auto weakling = ReadSamplePlayer("new");
    const auto opponent = MakeShared<_PLAYER_DATA>();
    opponent->llAbility = weakling->llAbility;
    opponent->LastAbility = weakling->LastAbility;
    opponent->EquipItem = weakling->nEquipItem;
    game->SetPvpInfo(MakeShared<_PVP_INFO>(_PVP_INFO{.targetInfo = opponent, .skillDownValue = 1}));
    EntityManager::FindMyself()->SubstituteAbility = game->UserData()->LastAbility;
    // The server opens the arena only for a match that it granted.
    bool matched = false;
    Network::Packets().Send_PvpMatch(
        [&](Zelqor::Packet::_PACKET_RESPONSE_PVP_MATCH& reply) {
            matched = reply.nReturnCode > 0;
            return reply.nReturnCode;
        },
        1);
    // The arena must not be asked for before the reply has come.
    ASSERT_TRUE(StepUntil([&] { return matched; }));

    ASSERT_EQ(GoTo(kArena), kArena);
    EXPECT_EQ(EntityManager::instance()->GetPlayerList().size(), 2u);
    ASSERT_TRUE(Reach(BattleResult));
    EXPECT_EQ(stage->battleResultType, Result::Success);
    EXPECT_EQ(stage->Wave, 0);
    EXPECT_EQ(NextBattle(), kSavedZone);
    EXPECT_EQ(EntityManager::instance()->GetPlayerList().size(), 1u);
}

TEST_F(StageManagerTest, ARaidBeginsAndEndsWhenTheServerSaysSo) {
    Begin();
    const Shared<_RAID_INFO> raid = EnterRaid();
    EXPECT_FALSE(Reach(Battle, 10));
    ++raid->battleStep;
    // The battle starts about three seconds after the step goes up: not within 2.9, but within
    // 3.4.
    EXPECT_FALSE(Reach(Battle, 2.9));
    ASSERT_TRUE(Reach(Battle, 0.5));
    EXPECT_EQ(EntityManager::instance()->GetPlayerList().size(), 2u);
    server.Drop("RAID_ATTACK", LocalServer::kAlways);
    // The zone's one second of play time runs out in this wait and doesn't end the raid; the
    // party's state does.
    EXPECT_FALSE(Reach(SendEnd, 1.5));
    raid->eState = Zelqor::Enum::eRAID_PARTY_STATE_COMPLETE;
    EXPECT_TRUE(Reach(SendEnd, 0.1));
}

// Ending in 6003 means that two steps were passed, yet the whole run sends one ZONE_END. Too large
// a crowd counts as FailureTime.
TEST_F(StageManagerTest, ARushGoesFromStepToStepUntilTheCrowdIsTooLarge) {
    Begin();
    InterDungeonBreak::_MaxMonster = 45;
    InterDungeonBreak::_SpawnTime = 1.1f;
    InterDungeonBreak::StartRun(6001, 0);
    ASSERT_TRUE(Reach(BattleResult));
    EXPECT_EQ(stage->tblZone->dwID, 6003u);
    EXPECT_EQ(stage->battleResultType, Result::FailureTime);
    EXPECT_EQ(server.Count("ZONE_END"), 1);
    EXPECT_EQ(NextBattle(), kSavedZone);
    EXPECT_FALSE(InterDungeonBreak::IsRushDungeon());
}

TEST_F(StageManagerTest, TheGameMayQuitWhileAResultShowsOverLiveMonsters) {
    Begin();
    StepFrames(30);
    stage->BattleEnd(Result::FailureDie);
    ASSERT_TRUE(Reach(BattleResult));
    StepFrames();
    // Without monsters still alive the shutdown would have nothing difficult to take down.
    ASSERT_GT(EntityManager::instance()->GetMonsterCount(), 0);
    Loop::Shutdown();
    EXPECT_FALSE(stage);
}

// The record is shown and shut again first, so the first win falls after it has been open but
// while it is closed.
TEST_F(StageManagerTest, TheBattleRecordCountsTheZonesWonWhileItIsShown) {
    Begin();
    BattleRecord::DisplayInfo(true);
    BattleRecord::DisplayInfo(false);
    const Ref<BattleRecord> record = BattleRecord::Get();
    Win();
    EXPECT_EQ(record->ClearCount(), 0) << "a zone won while it was shut does not count";
    BattleRecord::DisplayInfo(true);

    StepSeconds(3);
    const float battleTime = stage->BattleTime;
    Win();
    EXPECT_EQ(record->ClearCount(), 1);
    // Win steps two more frames after the time was read, hence the tolerance.
    EXPECT_NEAR(record->ClearTime(), battleTime, 0.1);

    StepFrames(30);
    stage->BattleEnd(Result::FailureDie);
    NextBattle();
    EXPECT_EQ(record->ClearCount(), 1) << "nor does a zone lost";
    BattleRecord::DisplayInfo(false);
}

// With no steps listed the step is -1. Midway between steps 2 and 3 the bar is half full in step
// 2, and twice the last threshold still gives a rate of 1, not more.
TEST(GuildBossStepsTest, TheBarIsFullInTheLastStep) {
    // The bar reads the steps that the guild window's boss tab lists, and none before it was shown.
    UIGuildMemberBoss::listDamage.clear();
    EXPECT_EQ(GuildBossSteps::ProgressOf(5).step, -1);
    UseVirtualTime();
    LoadSampleTables();
    UIGuildMemberBoss::SetListDamage();
    const std::vector<double> steps = GuildBossSteps::Thresholds();
    const GuildBossSteps::Progress halfway = GuildBossSteps::ProgressOf((steps[2] + steps[3]) / 2);
    EXPECT_EQ(halfway.step, 2);
    EXPECT_FLOAT_EQ(halfway.rate, 0.5f);
    EXPECT_EQ(GuildBossSteps::ProgressOf(2 * steps.back()).rate, 1);
}
