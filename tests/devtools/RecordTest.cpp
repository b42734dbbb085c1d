/*
 * Checks three recorders: a window with the count and means of battles, a graph with a log of
 * request round trips, and a CSV file of zone times. Much of their state is static or reached
 * through a static getter, so it outlives a test, and the fixtures reset it or switch it off. Time
 * passes by stepping, and measured times are therefore compared with a tolerance. Labels and bars
 * are checked after further frames, once the widgets have caught up with the state.
 */
#include "devtools/record/BattleRecord.h"
#include "devtools/record/PingGraph.h"
#include "devtools/record/RecordClearTime.h"
#include "engine/os/files/Files.h"
#include "engine/os/files/Paths.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/widgets/UIInspector.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/state/player/UserData.h"
#include "support/BareStage.h"
#include "ui/UITest.h"

#include <gmock/gmock.h>

using namespace Zelqor::Enum;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The window is drawn only for a player with enough permission, so the fixture grants it before
// the window is opened. The destructor closes the record, which the next test would otherwise find
// open.
class BattleRecordTest : public UITest {
protected:
    BattleRecordTest() { player->ePermission = PERMISSION_GAMEMASTER; }
    ~BattleRecordTest() override { BattleRecord::DisplayInfo(false); }

    // Tells what was drawn last, so frames must be stepped after a change before its answer
    // counts.
    static bool Shows(std::string_view label) { return DevGui::Locate(label).has_value(); }
    static void TapControl(std::string_view label) {
        const std::optional<Rect> at = DevGui::Locate(label);
        ASSERT_TRUE(at) << label;
        Tap(at->Center());
        StepFrames(2);
    }
};

TEST_F(BattleRecordTest, EachOpeningCountsFromZeroAndAveragesTheZonesWon) {
    BattleRecord::DisplayInfo(true);
    const Ref<BattleRecord> record = BattleRecord::Get();
    ASSERT_TRUE(record);
    StepFrames(2);
    EXPECT_TRUE(Shows("Clear Count - 0") && Shows("Clear Time - 0") && Shows("Frame Attack - 0"));

    record->UpdateBattleInfo(30);
    record->UpdateBattleInfo(15);
    StepFrames(2);
    // (30 + 15) / 2 = 22.5: the mean keeps its fraction, unlike the mean frames.
    EXPECT_TRUE(Shows("Clear Count - 2") && Shows("Clear Time - 22.5")) << "the time is the mean";

    BattleRecord::DisplayInfo(false);
    StepFrames(2);
    EXPECT_FALSE(Shows("Clear Count - 2"));
    EXPECT_EQ(record->ClearCount(), 2) << "closing keeps the sums";
    BattleRecord::DisplayInfo(true);
    // It is the opening that clears the sums, not the closing, so they can still be read after the
    // window is shut.
    EXPECT_EQ(record->ClearCount(), 0);
    EXPECT_EQ(record->ClearTime(), 0);

    record->UpdateBattleInfo(12);
    StepFrames(2);
    TapControl("Reset");
    EXPECT_TRUE(Shows("Clear Count - 0"));
    TapControl("Close");
    EXPECT_FALSE(BattleRecord::DisplayInfo());
}

// The mean is taken over all battles, including the first, which had no character to give frames.
// Over two battles 7 frames give 3, 20 give 10 and 3 give 1, the remainder being dropped; the
// times 10 and 20 give 15.
TEST_F(BattleRecordTest, TheOwnCharactersFramesAreSummedAndAveragedInWholeFrames) {
    BattleRecord::DisplayInfo(true);
    const Ref<BattleRecord> record = BattleRecord::Get();
    record->UpdateBattleInfo(10);
    EXPECT_EQ(record->AverageFrames(0), 0) << "no character, no frames";

    LoadSampleTables();
    const Ref<EntityMyself> hero = BareStage::PlaceHero();
    hero->frameReady = 7;
    hero->frameMove = 20;
    hero->frameAttack = 3;
    record->UpdateBattleInfo(20);
    StepFrames(2);
    EXPECT_TRUE(Shows("Clear Count - 2") && Shows("Clear Time - 15"));
    EXPECT_TRUE(Shows("Frame Ready - 3") && Shows("Frame Move - 10") && Shows("Frame Attack - 1"));
}

TEST_F(BattleRecordTest, ItStaysShutOnceTheServerLowersThePermission) {
    BattleRecord::DisplayInfo(true);
    BattleRecord::Get()->UpdateBattleInfo(9);
    StepFrames(2);
    ASSERT_TRUE(Shows("Reset"));
    // The place is noted while the button is still drawn, because a hidden control can't be
    // located any more.
    const std::optional<Rect> reset = DevGui::Locate("Reset");

    player->ePermission = PERMISSION_USER;
    StepFrames(2);
    EXPECT_FALSE(Shows("Clear Count - 1") || Shows("Reset"));
    Tap(reset->Center());
    StepFrames(2);
    EXPECT_EQ(BattleRecord::Get()->ClearCount(), 1) << "a tap where Reset was resets nothing";

    // Permission hides the window but doesn't close the record: as soon as it is high enough
    // again, the same count is back without a new opening.
    player->ePermission = PERMISSION_DEVELOPER;
    StepFrames(2);
    EXPECT_TRUE(Shows("Clear Count - 1"));
}

class PingGraphTest : public UITest {
protected:
    // The graph's data is static, so round trips of an earlier test have to be cleared before
    // logging starts.
    PingGraphTest() {
        PingGraph::Reset();
        PingGraph::bLog = true;
    }
    ~PingGraphTest() override { PingGraph::bLog = false; }

    /// One reroll's request and its answer, `seconds` apart.
    static void RoundTrip(double seconds) {
        // Send starts the measurement and Response ends it; the time stepped in between is what
        // gets recorded.
        PingGraph::Send();
        StepSeconds(seconds);
        PingGraph::Response();
    }
};

TEST_F(PingGraphTest, WithTheLogOffNothingIsMeasured) {
    PingGraph::bLog = false;
    RoundTrip(0.5);
    EXPECT_EQ(PingGraph::Count(), 0);
    EXPECT_FALSE(PingGraph::Sending());
    // Max gives -99 as long as no round trip was recorded, so it can't be mistaken for a measured
    // time.
    EXPECT_EQ(PingGraph::Max(), -99);
    EXPECT_EQ(PingGraph::LogText(), "");
}

TEST_F(PingGraphTest, RoundTripsGoNewestFirstAndAPauseOfMoreThanTenSecondsStartsAfresh) {
    const DateTime start = Time::LocalNow();
    RoundTrip(0.5);
    PingGraph::Send();
    EXPECT_TRUE(PingGraph::Sending());
    StepSeconds(0.25);
    PingGraph::Response();
    EXPECT_FALSE(PingGraph::Sending());
    EXPECT_EQ(PingGraph::Count(), 2);
    // Finished trips start at index 1. The latest, 0.25 s, stands there and has pushed the earlier
    // 0.5 s on to index 2.
    EXPECT_NEAR(PingGraph::Pings()[1], 0.25, 0.03);
    EXPECT_NEAR(PingGraph::Pings()[2], 0.5, 0.03);
    EXPECT_NEAR(PingGraph::Min(), 0.25, 0.03);
    EXPECT_NEAR(PingGraph::Max(), 0.5, 0.03);
    // The log runs the other way from the list: its first line is the oldest trip, stamped with
    // the moment of the answer, half a second after the start.
    EXPECT_THAT(PingGraph::LogText(), StartsWith(start.AddSeconds(0.5).ToString() + " 0.5\n"));

    // Twelve more: the oldest fall off the end.
    for (int i = 0; i < 12; ++i)
        RoundTrip(0.1);
    // Fourteen trips were made by now, but the array keeps its size.
    EXPECT_EQ(PingGraph::Pings().size(), PingGraph::kPings);
    EXPECT_NEAR(PingGraph::Pings()[11], 0.1, 0.03);

    // Eleven seconds exceed the allowed pause, so the next trip stands alone: the count, the
    // extremes, the older entries and the log all start again.
    StepSeconds(11);
    RoundTrip(0.75);
    EXPECT_EQ(PingGraph::Count(), 1);
    EXPECT_EQ(PingGraph::Min(), PingGraph::Max());
    EXPECT_NEAR(PingGraph::Max(), 0.75, 0.03);
    EXPECT_EQ(PingGraph::Pings()[2], 0);
    EXPECT_EQ(std::ranges::count(PingGraph::LogText(), '\n'), 1);
}

// The name holds the time down to the second, so the expected path, LogPath and WriteLog must all
// fall within the same one. No frame is stepped between them.
TEST_F(PingGraphTest, TheLogIsWrittenUnderTheDataFolderNamedFromTheTimeAlone) {
    RoundTrip(0.5);
    const std::string path = PingGraph::LogPath();
    EXPECT_EQ(path, Format("{0}/devtools/pinglog_{1}.txt", Paths::DataDir(), Time::LocalNow().ToString("MMdd.HHmmss")));
    const Ref<PingGraph> graph = SceneObject::Create("graph")->AddComponent<PingGraph>();
    graph->WriteLog();
    EXPECT_EQ(Files::Read(path), PingGraph::LogText());
}

TEST_F(PingGraphTest, TheBarsFollowTheRoundTripsAndTheGraphHidesWithoutTheLog) {
    const Ref<PingGraph> graph = Show(R"(<Include src="Datas/UI/Enhance/PingGraph"/>)")->GetComponent<PingGraph>();
    StepFrames();
    const auto heightOf = [](std::string_view bar) { return Bounds(bar).height; };
    const float full = Bounds("group").height;
    // The graph's full height stands for one second, so half a second in flight fills half of it.
    // The request in flight has bar0 and finished trips follow from bar1, newest first.
    PingGraph::Send();
    StepSeconds(0.5);
    EXPECT_NEAR(heightOf("bar0"), full * 0.5f, full * 0.05f) << "the request in flight grows";
    PingGraph::Response();
    StepFrames(2);
    // An idle bar keeps a height of 1 and doesn't shrink to nothing.
    EXPECT_NEAR(heightOf("bar0"), 1, 0.01) << "nothing in flight";
    EXPECT_NEAR(heightOf("bar1"), full * 0.5f, full * 0.05f);
    EXPECT_EQ(TextOf("textAverage"), "0.50s");
    // The second line is the number of trips.
    EXPECT_EQ(TextOf("textMinMax"), "0.50s ~ 0.50s\n1");

    // A round trip slower than a second runs off the scale, past the graph's top, and no check takes it for a bar
    // that its graph cuts.
    RoundTrip(1.5);
    StepFrames(2);
    EXPECT_NEAR(heightOf("bar1"), full * 1.5f, full * 0.05f);
    EXPECT_NEAR(heightOf("bar2"), full * 0.5f, full * 0.05f);
    for (const UIInspector::WidgetFault& fault : UIInspector::WidgetFaults())
        ADD_FAILURE() << fault.Describe();

    PingGraph::bLog = false;
    // The graph decides when it is activated, so it has to be switched off and on again to notice
    // that the log is off; it then deactivates itself.
    graph->Object()->SetActive(false);
    graph->Object()->SetActive(true);
    EXPECT_FALSE(graph->Object()->ActiveSelf());
}

class RecordClearTimeTest : public UITest {
protected:
    // Files left by an earlier run would disturb the checks, so the folder is removed before as
    // well as after. Recording stops first in the destructor, so that the file is closed before
    // its folder goes.
    RecordClearTimeTest() { std::filesystem::remove_all(Folder()); }
    ~RecordClearTimeTest() override {
        RecordClearTime::Recording(false);
        std::filesystem::remove_all(Folder());
    }

    static std::string Folder() { return Paths::DataDir() + "/devtools"; }
};

TEST_F(RecordClearTimeTest, OneLinePerZoneEndedAfterAStartInAFileOfTheDataFolder) {
    // Taken before recording starts, since the file's name is built from that moment.
    const DateTime start = Time::LocalNow();
    const auto hms = [&](double seconds) { return start.AddSeconds(seconds).ToString("HHmmss"); };
    RecordClearTime::Recording(true);
    const Ref<RecordClearTime> recorder = RecordClearTime::Get();
    ASSERT_TRUE(recorder);
    const std::string path = recorder->FilePath();
    EXPECT_EQ(path, Format("{0}/ClearTime_{1}.csv", Folder(), start.ToString("yyMMddHHmmss")));
    // The folder is open to its owner alone.
    EXPECT_EQ(std::filesystem::status(Folder()).permissions(), std::filesystem::perms::owner_all);

    // No zone was started yet, so this end writes no line.
    recorder->SetZoneEndTime(100101, ZONETYPE_FIELD, 12.5f, StageManager::BattleResultType::Success);
    recorder->SetZoneStartTime();
    StepSeconds(3);
    recorder->SetZoneEndTime(100101, ZONETYPE_FIELD, 12.5f, StageManager::BattleResultType::Success);
    StepSeconds(2);
    // One start serves several ends: both lines carry the start at 0 s, with ends at 3 s and 3 + 2
    // = 5 s. The clear time is the value passed in, 12.5, and not the 3 s that went by.
    recorder->SetZoneEndTime(1001, ZONETYPE_RAID, 3, StageManager::BattleResultType::FailureTime);
    RecordClearTime::Recording(false);
    // The path is emptied on closing, which is why the test kept a copy.
    EXPECT_EQ(recorder->FilePath(), "");
    EXPECT_EQ(Files::Read(path), Format("StartTime,EndTime,ZoneID,ZoneType,ClearTime,BattleResult\n"
                                        "{0},{1},100101,ZONETYPE_FIELD,12.5,Success\n"
                                        "{0},{2},1001,ZONETYPE_RAID,3,FailureTime\n",
                                        hms(0), hms(3), hms(5)));

    recorder->SetZoneStartTime();
    recorder->SetZoneEndTime(100101, ZONETYPE_FIELD, 1, StageManager::BattleResultType::Success);
    // Three line ends are the heading and the two zones from before.
    EXPECT_EQ(std::ranges::count(*Files::Read(path), '\n'), 3) << "a closed file takes no more";

    StepFrames(2);
    const std::optional<Rect> banner = DevGui::Locate("Recording Clear Time");
    ASSERT_TRUE(banner) << "while the recorder lives";
    EXPECT_NEAR(banner->height, 50, 0.5) << "in pixels";
}

TEST_F(RecordClearTimeTest, AFileThatCannotBeMadeLeavesTheRecorderWithout) {
    // A plain file takes the folder's path, so the folder can't be made and neither can the CSV
    // file in it.
    Files::WriteAtomically(Folder(), "a file where the folder should be");
    RecordClearTime::Recording(true);
    const Ref<RecordClearTime> recorder = RecordClearTime::Get();
    EXPECT_EQ(recorder->FilePath(), "");
    recorder->SetZoneStartTime();
    recorder->SetZoneEndTime(100101, ZONETYPE_FIELD, 1, StageManager::BattleResultType::Success);
    // Recording counts as on even without a file; the start and end calls above simply write
    // nothing.
    EXPECT_TRUE(RecordClearTime::Recording());
}

} // namespace
