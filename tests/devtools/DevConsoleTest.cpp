/*
 * Drives the developers' command window, partly by tapping its drawn buttons and partly through
 * its methods. The offline fixture looks at how a command is put together and at what the
 * permission allows; the online one sends commands to the local server and checks the history, the
 * changed points, zone moves and the account reset. Both switch the window on in the constructor
 * and switch it and the menu off in the destructor, because these switches are static and would
 * carry over to the next test.
 */
#include "devtools/command/DevConsole.h"

#include "battle/stage/StageManager.h"
#include "engine/input/Input.h"
#include "engine/os/files/Prefs.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/resources/SceneLoader.h"
#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/TableHelper.h"

namespace {

using namespace Zelqor::Enum;
using Type = InputEvent::Type;
using testing::ElementsAre;

// Finds the control by its label at the moment of the tap, since a window that isn't drawn has no
// position. The press and release are injected together, and the three frames let the window take
// them in and redraw. A failed ASSERT_TRUE leaves only this function; the calling test goes on
// with the failure recorded.
void Tap(std::string_view control) {
    const std::optional<Rect> rect = DevGui::Locate(control);
    ASSERT_TRUE(rect) << control;
    Input::Inject({.type = Type::PointerDown, .position = rect->Center()});
    Input::Inject({.type = Type::PointerUp, .position = rect->Center()});
    StepFrames(3);
}

/// A developer's console, shown, with no game connection.
class DevConsoleTest : public SamplePlayerTest {
protected:
    DevConsoleTest() : SamplePlayerTest("developer") {
        DevConsole::DisplayCommand(true);
        console = DevConsole::Get();
        StepFrames(3);
    }
    ~DevConsoleTest() override {
        DevConsole::DisplayCommand(false);
        DevConsole::DisPlayMenu(false);
    }

    Ref<DevConsole> console;
};

TEST_F(DevConsoleTest, APointHotKeyAppendsTheAmountAndAPointTheRecordLacksHasNone) {
    ASSERT_TRUE(console);
    console->PutHotkey({"diamond", "get item 1"});
    EXPECT_EQ(console->Command(), Format("get item 1 {0}", player->llPoint[DIAMOND]));
    console->PutHotkey({"level", "set level "});
    EXPECT_EQ(console->Command(), "set level ");

    // DIAMOND entries end at index DIAMOND - 1, so the diamond lies just past the end and its
    // amount reads 0.
    player->llPoint = SharedList<int64_t>(std::vector<int64_t>(DIAMOND));
    console->PutHotkey({"diamond", "get item 1"});
    EXPECT_EQ(console->Command(), "get item 1 0");
}

TEST_F(DevConsoleTest, ThePointRowStaysInItsRangeAndSetsOnlyAPointWithAnItem) {
    // The row starts at a point without an item, which is why the button is disabled. Stepping
    // back from index 0 stays at 0.
    ASSERT_EQ(TableHelper::PointItem(LEVEL), 0);
    EXPECT_TRUE(DevGui::IsDisabled("set"));
    Tap("-1");
    EXPECT_EQ(console->PointIndex(), 0);
    Tap("set");
    EXPECT_EQ(console->Command(), "");

    // Each tap moves one step, so DIAMOND taps from 0 end on DIAMOND.
    for (int32_t i = 0; i < DIAMOND; ++i)
        Tap("1");
    ASSERT_EQ(console->PointIndex(), DIAMOND);
    EXPECT_FALSE(DevGui::IsDisabled("set"));
    player->llPoint = SharedList<int64_t>(std::vector<int64_t>(2));
    Tap("set");
    EXPECT_EQ(console->Command(), Format("get item {0} 0", TableHelper::PointItem(DIAMOND)));
    // The button only fills in the command; nothing is sent, and so nothing enters the history.
    EXPECT_THAT(console->History(), testing::IsEmpty());
}

TEST_F(DevConsoleTest, NothingIsSentWhileDisconnectedAndTheTestCommandRaisesAFrameLater) {
    console->SetCommand("get item 1 5");
    Tap("SEND");
    // A command that can't be sent stays in the field, whereas a sent one is cleared.
    EXPECT_EQ(console->Command(), "get item 1 5");
    EXPECT_THAT(console->History(), testing::IsEmpty());

    const ExpectLog raised("[EXCEPTION TEST]");
    console->SetCommand("error");
    console->Send();
    // Send itself returns normally; the exception comes up in a later frame.
    EXPECT_EQ(raised.Count(), 0);
    StepFrames(2);
    EXPECT_EQ(raised.Count(), 1);
    EXPECT_EQ(console->Command(), "error");
}

TEST_F(DevConsoleTest, TheWindowShutsOnceThePermissionIsLowered) {
    ASSERT_TRUE(DevGui::Locate("SEND"));
    // Remembered while the window is open, because Locate finds nothing once it has shut. The
    // press further down goes to where the button used to be.
    const Rect send = *DevGui::Locate("SEND");
    player->ePermission = PERMISSION_USER;
    StepFrames(2);
    EXPECT_FALSE(DevGui::Locate("SEND"));
    // The switch stays on while the permission hides the window, so raising the permission is
    // enough to bring it back.
    EXPECT_TRUE(DevConsole::DisplayCommand());
    // Optional, because here the message must not appear; the count is checked instead.
    const ExpectLog raised("[EXCEPTION TEST]", ExpectLog::Optional);
    console->SetCommand("error");
    // Called directly, past the hidden window, to show that Send looks at the permission too.
    console->Send();
    Input::Inject({.type = Type::PointerDown, .position = send.Center()});
    Input::Inject({.type = Type::PointerUp, .position = send.Center()});
    StepFrames(3);
    EXPECT_EQ(raised.Count(), 0);

    player->ePermission = PERMISSION_GAMEMASTER;
    StepFrames(2);
    EXPECT_TRUE(DevGui::Locate("SEND"));
}

/// A developer in the game, against the local server.
class DevConsoleOnlineTest : public OnlineTest {
protected:
    DevConsoleOnlineTest() {
        LoadSampleTables();
        EnterGame("developer");
        DevConsole::DisplayCommand(true);
        console = DevConsole::Get();
        StepFrames(2);
    }
    ~DevConsoleOnlineTest() override {
        DevConsole::DisplayCommand(false);
        DevConsole::DisPlayMenu(false);
    }

    // Sends a command and returns once its effects have settled. The count is taken before
    // sending, so an earlier COMMAND can't be mistaken for this one.
    void Send(std::string text) {
        const int before = server.Count("COMMAND");
        console->SetCommand(std::move(text));
        console->Send();
        ASSERT_TRUE(StepUntil([&] { return server.Count("COMMAND") > before; }, 10));
        // Its answer, with the points it changed, may come many frames later on a busy machine.
        ASSERT_TRUE(AwaitQuiet());
        StepFrames(5);
    }

    Ref<DevConsole> console;
};

TEST_F(DevConsoleOnlineTest, TheHistoryKeepsFiveNewestFirstAndARepeatKeepsItsPlace) {
    // Answered late, as on a busy machine.
    server.Delay("COMMAND", 0.2, 7);
    // Six commands for five places: the oldest, "set level 1", drops out.
    for (const std::string_view level : {"1", "2", "3", "4", "5", "6"})
        Send(Format("set level {0}", level));
    EXPECT_THAT(console->History(),
                ElementsAre("set level 6", "set level 5", "set level 4", "set level 3", "set level 2"));
    Send("set level 4");
    EXPECT_THAT(console->History(),
                ElementsAre("set level 6", "set level 5", "set level 4", "set level 3", "set level 2"));
    EXPECT_EQ(console->Command(), "");
    // The repeat was sent although the history didn't change: the level went from 6 to 4.
    EXPECT_EQ(GameData::Inst()->UserData()->llPoint[LEVEL], 4);
}

TEST_F(DevConsoleOnlineTest, OnlyAnAcceptedZoneCommandOfTwoWordsMoves) {
    SceneLoader::Load("Stage");
    StepFrames();
    // Waits for a running battle, so that the zone command has a stage to move.
    ASSERT_TRUE(StepUntil([] { return StageManager::Inst && StageManager::Inst->IsBattle(); }, 60));
    // Counts the zone starts the server has received that name 100101.
    const auto startsOfTheZone = [this] {
        return std::ranges::count_if(server.Bodies("ZONE_START"),
                                     [](const std::string& body) { return body.find("100101") != std::string::npos; });
    };
    // Only code 1 with a lower-case "zone", one space and a single number moves. The accepted case
    // comes last, so the refused ones are all tried before the stage has moved.
    const struct {
        int32_t nReturnCode;
        std::string_view szCommand;
        bool moves;
    } cases[] = {
        {1, "Zone 100101", false},  {1, "zone 100101 2", false}, {1, "zone  100101", false},
        {-6, "zone 100101", false}, {1, "zone 100101", true},
    };
    for (const auto& [nReturnCode, szCommand, moves] : cases) {
        const auto before = startsOfTheZone();
        DevConsole::OnCommandAnswered(nReturnCode, std::string(szCommand));
        // A case that must not move waits out the full time, as only the time limit can show that
        // nothing came.
        EXPECT_EQ(StepUntil([&] { return startsOfTheZone() > before; }, 5), moves) << szCommand << " " << nReturnCode;
    }
}

TEST_F(DevConsoleOnlineTest, AResetDeletesThePreferencesAtOnceWhateverTheReply) {
    server.Refuse("COMMAND", -6);
    Prefs::SetInt("kept", 1);
    const int64_t diamonds = GameData::Inst()->UserData()->llPoint[DIAMOND];
    const ExpectLog refused("-6", ExpectLog::Optional);
    console->SetCommand("reset account");
    console->Send();
    // Checked before a frame is stepped, so the deletion can't have waited for the server's
    // answer.
    EXPECT_FALSE(Prefs::HasKey("kept"));
    ASSERT_TRUE(StepUntil([&] { return server.Count("COMMAND") == 1; }, 10));
    StepFrames(5);
    // The refused command left the points as they were, though the preferences are gone.
    EXPECT_EQ(GameData::Inst()->UserData()->llPoint[DIAMOND], diamonds);
}

} // namespace
