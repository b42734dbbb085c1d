#include "app/script/ScriptPlayer.h"
#include "app/script/Targets.h"
#include "engine/BuildPaths.h"
#include "engine/base/events/PendingWork.h"
#include "engine/input/Input.h"
#include "engine/os/Device.h"
#include "engine/os/files/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/graphics/FadeGroup.h"
#include "engine/widgets/layout/UIRect.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/TempFolder.h"
#include "tables/Localize.h"
#include "ui/UITest.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>

namespace {

constexpr std::string_view kScene = R"x(
    <Object>
      <Canvas>
        <Column anchor="center" width="400">
          <Button name="open" height="80" click="#note.SetActive(true); #cover.SetActive(true)"><Text text="Open"/></Button>
          <Button name="locked" height="80" interactable="false"/>
          <Button name="spare" height="80"><Text text="Spare"/></Button>
          <Text id="note" text="&lt;u>Opened&lt;/u> it" active="false"/>
        </Column>
        <Image id="cover" active="false"/>
      </Canvas>
      <Camera tag="MainCamera" position="0 0 -5" background="blue"/>
      <MeshRenderer name="figure" model="SelfTestFigure" position="3 0 0"/>
      <MeshRenderer name="offstage" model="SelfTestFigure" position="0 0 -9"/>
      <MeshRenderer name="behind" model="SelfTestFigure" position="2 -2.3 0"/>
      <MeshRenderer name="before" model="SelfTestFigure" position="1.2 -1.38 -2"/>
      <MeshRenderer name="numbered" model="SelfTestFigure" position="-2 -2.3 0"/>
      <Canvas name="number" worldSpace="true" size="200 200" position="-1.6 -1.84 -1" scale="0.01">
        <Image color="#fff"/>
      </Canvas>
    </Object>)x";

struct Case {
    const char* name;
    const char* steps;
    /// Empty for a script that passes.
    std::string_view failure;
};

class ScriptTest : public testing::TestWithParam<Case> {};

void WriteScene(const TempFolder& folder) {
    folder.Write("resources/scenes/Stagehand.xml", kScene);
    folder.Write("resources/models/test.xml",
                 R"(<Test><Model name="SelfTestFigure"><Box color="red"/></Model></Test>)");
}

} // namespace

/// Gives the failure, if any.
std::string Play(std::string_view steps, uint64_t seed = 1, int framesPerSecond = 50) {
    UseVirtualTime();
    Loop::SetTargetFrameRate(framesPerSecond);
    const TempFolder folder;
    WriteScene(folder);
    const ExpectLog missingScene("could not be loaded", ExpectLog::Optional);
    try {
        ScriptPlayer player(folder.Write("self_test.play", Format("scene Stagehand\n{0}", steps)), seed);
        SceneLoader::Load(player.Begin().value());
        Loop::Run();
        player.Finish();
    } catch (const ScriptError& error) {
        return error.what();
    }
    return {};
}

TEST_P(ScriptTest, PassesOrNamesWhatIsInTheWay) {
    const std::string failure = Play(GetParam().steps);
    EXPECT_EQ(failure.empty(), GetParam().failure.empty()) << failure;
    EXPECT_THAT(failure, testing::HasSubstr(GetParam().failure));
}

// Runs of several seeds share the folder of pictures.
TEST(ScriptFailureTest, LeavesAPictureNamedAfterTheSeed) {
    const std::filesystem::path picture = ZELQOR_SOURCE_DIR "/build/shots/self_test-failure-4242.png";
    std::filesystem::remove(picture);
    EXPECT_THAT(Play("tap note within 1", 4242), testing::HasSubstr("there is no such object"));
    EXPECT_TRUE(std::filesystem::exists(picture));
    std::filesystem::remove(picture);
}

TEST(ScriptMissTest, TellsWhatItMissedAndLeavesAPicture) {
    const std::filesystem::path picture = ZELQOR_SOURCE_DIR "/build/shots/self_test-missed-skipped-1.png";
    std::filesystem::remove(picture);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Play("tap note within 1 else skipped\nlabel skipped"), "");
    const std::string told = testing::internal::GetCapturedStdout();
    EXPECT_THAT(told, testing::StartsWith("missed skipped "));
    EXPECT_THAT(told, testing::EndsWith("self_test.play:2: tap note within 1 else skipped: there is no such object, or "
                                        "it is hidden\n"));
    EXPECT_TRUE(std::filesystem::exists(picture));
    std::filesystem::remove(picture);
}

/// Holds taps on the spare button as a window that has just come up by itself would, once the scene is there.
void HoldTheSpareOnceItShows(double seconds) {
    Loop::Post([seconds] {
        if (const Ref<SceneObject> spare = Scene::FindObject("spare"))
            EventSystem::HoldArrival(*UIRect::Of(spare), seconds);
        else
            HoldTheSpareOnceItShows(seconds);
    });
}

// A tap that goes to nobody for a moment, since a window has just come up by itself, says nothing of whether the
// target takes taps: `blocked` waits it out, and then finds that it can be tapped.
TEST(ScriptBlockedTest, WaitsOutAMomentInWhichTapsGoToNobody) {
    HoldTheSpareOnceItShows(0.5);
    EXPECT_THAT(Play("blocked spare within 2"), testing::HasSubstr("blocked spare within 2: it can be tapped"));
}

// One still fading in is not blocked: it takes taps a moment later.
TEST(ScriptBlockedTest, WaitsOutAFadeIn) {
    std::optional<double> start;
    const std::function<void()> fade = [&] {
        const Ref<SceneObject> spare = Scene::FindObject("spare");
        if (spare && !start) {
            start = Time::Unscaled();
            spare->AddComponent<FadeGroup>()->SetAlpha(0.2f);
        }
        if (start && Time::Unscaled() >= *start + 0.2)
            spare->GetComponent<FadeGroup>()->SetAlpha(1);
        else
            Loop::Post(fade);
    };
    Loop::Post(fade);
    EXPECT_THAT(Play("blocked spare within 2"), testing::HasSubstr("blocked spare within 2: it can be tapped"));
}

// One under a group that is faint and stays so is blocked.
TEST(ScriptBlockedTest, FindsATargetBlockedThatAFaintGroupKeepsFromTaps) {
    const std::function<void()> fade = [&fade] {
        if (const Ref<SceneObject> spare = Scene::FindObject("spare"))
            spare->AddComponent<FadeGroup>()->SetAlpha(0.2f);
        else
            Loop::Post(fade);
    };
    Loop::Post(fade);
    EXPECT_EQ(Play("blocked spare within 1"), "");
}

/// Plays the steps, and gives how many of the lines that the game wrote on standard output begin so.
int64_t LinesTold(std::string_view steps, std::string_view beginning) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Play(steps), "");
    const std::string told = testing::internal::GetCapturedStdout();
    return std::ranges::count_if(Strings::Split(told, '\n'),
                                 [&](std::string_view line) { return line.starts_with(beginning); });
}

// Each round plays the steps whole again, the label of a miss among them too.
TEST(ScriptRepeatTest, PlaysTheStepsSinceItsLabelSoManyRoundsInAll) {
    EXPECT_EQ(LinesTold("label round\ntap note within 1 else skipped\ntap locked\nlabel skipped\ntap \"Open\"\n"
                        "wait note\ncall note SetActive false\ncall cover SetActive false\nrepeat round 3",
                        "missed skipped "),
              3);
    std::filesystem::remove(ZELQOR_SOURCE_DIR "/build/shots/self_test-missed-skipped-1.png");
}

TEST(ScriptRepeatTest, BeginsItsRoundsAgainInsideAnother) {
    EXPECT_EQ(LinesTold("label outer\nmemory\nlabel inner\nmemory\nrepeat inner 3\nrepeat outer 2\nmemory", "memory "),
              9);
}

/// Steps a script that has begun to its end, and gives its failure, if any.
std::string PlayOut(ScriptPlayer& player) {
    if (!StepUntil(&Loop::IsQuitting, 10))
        return "the script did not end";
    try {
        player.Finish();
    } catch (const ScriptError& error) {
        return error.what();
    }
    return {};
}

using ScriptBackKeyTest = UITest;

// An item won in the battle raises the wait overlay at any moment, so also after the step has looked for it and before
// the game handles the key, which then lifts the overlay and leaves the window open.
TEST_F(ScriptBackKeyTest, PressesTheKeyAgainWhenAnOverlayRisingOnItsWayTookIt) {
    folder.Write("Datas/UI/ScriptPrefab/Window/InterMail.xml", R"(<Dialog script="InterBase" title="Letters"/>)");
    UGUIManager::Open("InterMail");
    // The loop keeps its systems to the end of the process.
    const auto drops = std::make_shared<int>(1);
    Loop::AddSystem(Loop::Phase::Input, [drops] {
        if (Input::WasBackPressed() && (*drops)-- > 0)
            InterWait::Show(true);
    });
    ScriptPlayer player(folder.Write("back.play", "wait \"Letters\"\nback\nwait \"Letters\" gone within 1"));
    player.Begin();
    EXPECT_EQ(PlayOut(player), "");
    EXPECT_EQ(*drops, -1) << "the key is pressed once more, and no further";
    EXPECT_FALSE(UGUIManager::IsOpened("InterMail"));
}

/// The letters' window, under the banner of what a stage unlocked when the parameter says so; and how often the back
/// key is pressed.
class ScriptBattleNoticeTest : public UITest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        UITest::SetUp();
        folder.Write("Datas/UI/ScriptPrefab/Window/InterMail.xml", R"(<Dialog script="InterBase" title="Letters"/>)");
        folder.Write("Datas/UI/ScriptPrefab/MessageBox/InterToast.xml",
                     R"(<Stack script="InterBase"><Text text="Summoning unlocked!"/></Stack>)");
        UGUIManager::Open("InterMail");
        Loop::AddSystem(Loop::Phase::Input, [presses = presses] {
            if (Input::WasBackPressed())
                ++*presses;
        });
    }

    /// Gives the failure, if any.
    std::string Play(std::string_view steps) {
        ScriptPlayer player(folder.Write("back.play", steps));
        player.Begin();
        return PlayOut(player);
    }

    const std::shared_ptr<int> presses = std::make_shared<int>(0);
};

// The battle puts up by itself the banner of what a stage unlocked over every window, and the page of a stage that it
// lost over the hub's menu, at a moment that no script can know: it may rise just as the key is pressed, or show
// already as the step looks. Either takes the key in place of what the script meant to close, and goes; a person
// presses the key again.
TEST_P(ScriptBattleNoticeTest, PressesTheKeyAgainWhenANoticeOfTheBattleTookIt) {
    const bool risesWithTheKey = GetParam();
    if (!risesWithTheKey)
        UGUIManager::Open("InterToast");
    const auto rises = std::make_shared<int>(risesWithTheKey ? 1 : 0);
    Loop::AddSystem(Loop::Phase::Input, [rises] {
        if (Input::WasBackPressed() && (*rises)-- > 0)
            UGUIManager::Open("InterToast");
    });
    EXPECT_EQ(Play("wait \"Letters\"\nback\nwait \"Letters\" gone within 1"), "");
    EXPECT_EQ(*presses, 2) << "the key is pressed once more, and no further";
    EXPECT_FALSE(UGUIManager::IsOpened("InterToast"));
}

INSTANTIATE_TEST_SUITE_P(Script, ScriptBattleNoticeTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "RisingWithTheKey" : "ShownAlready";
});

// One that a step named is the script's business: the key is for it, once.
using ScriptNamedNoticeTest = ScriptBattleNoticeTest;

TEST_F(ScriptNamedNoticeTest, LeavesTheKeyToANoticeThatTheScriptNamed) {
    UGUIManager::Open("InterToast");
    EXPECT_EQ(Play("wait InterToast\nback\nwait InterToast gone within 1\nwait 0.5\nwait \"Letters\""), "");
    EXPECT_EQ(*presses, 1);
}

/// Plays the tap or the poke of its parameter on the letters' window, and counts the taps on greyed controls.
class ScriptTapTest : public UITest, public testing::WithParamInterface<std::string> {
protected:
    ScriptTapTest() {
        ControlHooks::greyedTapped.Connect([greyed = greyed](const Ref<Control>&) { ++*greyed; });
    }

    /// Gives the failure, if any.
    std::string Play() {
        ScriptPlayer player(folder.Write("tap.play", GetParam()));
        player.Begin();
        return PlayOut(player);
    }

    bool Pokes() const { return GetParam().starts_with("poke"); }

    const std::shared_ptr<int> greyed = std::make_shared<int>(0);
};

// The same drop may come between the look for the control and the game's handling of the tap, and take the tap, on
// a control that acts or on one that is greyed out: the tap is made again once the overlay has gone.
TEST_P(ScriptTapTest, TapsAgainWhenAnOverlayRisingOnItsWayTookIt) {
    folder.Write("Datas/UI/ScriptPrefab/Window/InterMail.xml",
                 R"x(<Dialog script="InterBase" title="Letters"><Button name="buttonWrite" height="80"
                  click="#written.SetActive(true)"/><Button name="buttonLocked" height="80" interactable="false"/>
                  <Text id="written" text="Written" active="false"/></Dialog>)x");
    UGUIManager::Open("InterMail");
    // The overlay comes with the first press, and goes some frames later, as a reply would lift it.
    const auto frames = std::make_shared<int>(-1);
    Loop::AddSystem(Loop::Phase::Input, [frames] {
        if (*frames > 0 && --*frames == 0)
            InterWait::Show(false);
        else if (*frames < 0 && Input::WasPointerPressed())
            *frames = 5, InterWait::Show(true);
    });
    EXPECT_EQ(Play(), "");
    EXPECT_EQ(*frames, 0) << "the overlay came and went";
    if (Pokes())
        EXPECT_EQ(*greyed, 1) << "the greyed control hears of the tap that the overlay did not take, once";
}

// A reply may come between the press and the release of a tap, and the window draw its list again, as the pass window
// does when the wallet's balance comes: the release then meets another control than the one pressed, and the game makes
// no click of it. A person taps again, and so does the script, on the control drawn anew.
TEST_P(ScriptTapTest, TapsAgainWhenTheListWasDrawnAgainBeforeTheRelease) {
    folder.Write("Datas/UI/ScriptPrefab/Window/InterMail.xml",
                 R"(<Dialog script="InterBase" title="Letters"><Column id="rows" name="rows"/></Dialog>)");
    folder.Write("MailRow.xml", R"x(<Column name="row"><Button name="buttonWrite" height="80"
                  click="#written.SetActive(true)"/><Button name="buttonLocked" height="80" interactable="false"/>
                  <Text id="written" text="Written" active="false"/></Column>)x");
    UGUIManager::Open("InterMail");
    const auto drawRow = [] {
        const Ref<SceneObject> rows = Find("rows");
        for (const Ref<SceneObject>& row : rows->Children())
            row->DestroyNow();
        Resources::RequireTemplate("MailRow")->Instantiate(rows);
    };
    drawRow();
    StepFrames();
    // As a reply does, between the game's handling of the first press and of its release.
    const auto redraws = std::make_shared<int>(1);
    Loop::AddSystem(Loop::Phase::Layout, [redraws, drawRow] {
        if (Input::WasPointerPressed() && (*redraws)-- > 0)
            drawRow();
    });
    EXPECT_EQ(Play(), "");
    EXPECT_EQ(*redraws, -1) << "tapped once more, and no further";
    if (Pokes())
        EXPECT_EQ(*greyed, 1) << "the greyed control drawn anew hears of the tap, once";
}

// The window may move its controls after the step has looked and before the press is made, as a list that snaps to
// its first step on the frame after it was drawn again: the press would land beside the control, or on the one that
// took its place. The step looks again instead.
TEST_P(ScriptTapTest, LooksAgainWhenTheControlMovedBeforeThePress) {
    folder.Write("Datas/UI/ScriptPrefab/Window/InterMail.xml",
                 R"x(<Dialog script="InterBase" title="Letters"><Column><Stack name="gap" height="80" active="false"/>
                  <Button name="buttonLocked" height="80" interactable="false"/>
                  <Button name="buttonWrite" height="80" click="#written.SetActive(true)"/>
                  <Text id="written" text="Written" active="false"/></Column></Dialog>)x");
    UGUIManager::Open("InterMail");
    StepFrames();
    // The controls move down by a row on the frame after the step's first look, the one on which its press is made.
    const auto frames = std::make_shared<int>(0);
    Loop::AddSystem(Loop::Phase::Layout, [frames] {
        if (++*frames == 2)
            Find("gap")->SetActive(true);
    });
    EXPECT_EQ(Play(), "");
    EXPECT_GT(*frames, 2) << "the controls moved";
    // The greyed control took the place of the one below it; the tap meant for that one would have reached it.
    EXPECT_EQ(*greyed, Pokes() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Script, ScriptTapTest,
                         testing::Values("tap buttonWrite\nwait \"Written\" within 2", "poke buttonLocked\nwait 0.5"));

/// The letters' window with the offers of new goods over it, as a battle start puts them up.
class ScriptOffersTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        folder.Write("Datas/UI/ScriptPrefab/Window/InterMail.xml",
                     R"x(<Dialog script="InterBase" title="Letters"><Button name="buttonWrite" height="80"
                      click="#written.SetActive(true)"/><Button name="buttonLocked" height="80" interactable="false"/>
                      <Text id="written" text="Written" active="false"/></Dialog>)x");
        folder.Write("Datas/UI/ScriptPrefab/Window/InterPopupShop.xml",
                     R"x(<Dialog script="InterBase" title="Offers"><Button name="buttonNext" height="80"
                      click="#next.SetActive(true)"/><Text id="next" text="Next offer" active="false"/></Dialog>)x");
        UGUIManager::Open("InterMail");
        UGUIManager::Open("InterPopupShop");
    }

    /// Gives the failure, if any.
    std::string Play(std::string_view steps) {
        ScriptPlayer player(folder.Write("offers.play", steps));
        player.Begin();
        return PlayOut(player);
    }
};

// They come a second after a battle starts, whatever the player is doing: a tap that they cover, or a back key meant
// for the window below, closes them first, as a person would. A tap on the offers themselves, and a back key once the
// script has named them, are left to the script.
TEST_F(ScriptOffersTest, ClosesTheOffersThatCoverATapAndTapsOn) {
    EXPECT_EQ(Play("tap buttonNext\nwait \"Next offer\"\ntap InterMail/buttonWrite within 2\nwait \"Written\""), "");
    EXPECT_FALSE(UGUIManager::IsOpened("InterPopupShop"));
}

TEST_F(ScriptOffersTest, ClosesTheOffersBeforeABackKeyForTheWindowBelow) {
    EXPECT_EQ(Play("back within 2\nwait InterMail gone within 1"), "");
    EXPECT_FALSE(UGUIManager::IsOpened("InterPopupShop"));
}

// Their opening offers the partner wallet's log-in to a player whose wallet is not linked, which is set aside alike.
TEST_F(ScriptOffersTest, ClosesTheWalletsLogInThatCameWithThemAsWell) {
    ASSERT_TRUE(UGUIManager::CloseLastUI());
    MessageBox::Set({.message = Localize("UI_TokenExchange10"), .close = true});
    StepFrames(2);
    ASSERT_FALSE(Targets::Find("MessagePopup").empty());
    EXPECT_EQ(Play("tap InterMail/buttonWrite within 2\nwait \"Written\""), "");
    EXPECT_TRUE(Targets::Find("MessagePopup").empty());
}

TEST_F(ScriptOffersTest, LeavesTheBackKeyToOffersThatTheScriptNamed) {
    EXPECT_EQ(Play("wait InterPopupShop/buttonNext\nback\nwait InterPopupShop gone within 1\nwait InterMail"), "");
    EXPECT_TRUE(UGUIManager::IsOpened("InterMail"));
}

// A notice over the target of a tap is the script's business, unless it asks that such notices be closed, as a long
// run does whose game days run ahead of the server's: then the tap closes it first, as a person would.
TEST_F(ScriptOffersTest, ClosesANoticeOverATapOnlyOnceTheScriptAsks) {
    ASSERT_TRUE(UGUIManager::CloseLastUI());
    MessageBox::Set({.message = "You have already checked in today."});
    StepFrames(2);
    ASSERT_FALSE(Targets::Find("MessagePopup").empty());
    EXPECT_NE(Play("tap InterMail/buttonWrite\nwait \"Written\""), "");
    EXPECT_FALSE(Targets::Find("MessagePopup").empty()) << "left to the script";
    EXPECT_EQ(Play("notices close\ntap InterMail/buttonWrite within 2\nwait \"Written\""), "");
    EXPECT_TRUE(Targets::Find("MessagePopup").empty());
}

// A greyed control under a notice is poked once the notice is closed, as a tap would be.
TEST_F(ScriptOffersTest, ClosesANoticeOverAPokeAndPokesOn) {
    ASSERT_TRUE(UGUIManager::CloseLastUI());
    const auto greyed = std::make_shared<int>(0);
    ControlHooks::greyedTapped.Connect([greyed](const Ref<Control>&) { ++*greyed; });
    MessageBox::Set({.message = "You have already checked in today."});
    StepFrames(2);
    EXPECT_EQ(Play("notices close\npoke InterMail/buttonLocked within 2\nwait 0.5"), "");
    EXPECT_TRUE(Targets::Find("MessagePopup").empty());
    EXPECT_EQ(*greyed, 1);
}

// The tap that closes a notice in the way is the script's own, and no tap of the step before: that one was made once.
TEST_F(ScriptOffersTest, ClosesANoticeThatTheTapBeforeBroughtAndMakesThatTapOnce) {
    ASSERT_TRUE(UGUIManager::CloseLastUI());
    // Each tap on the button is counted, and the first one brings a notice, as a reward's check-in would.
    const auto taps = std::make_shared<int>(0);
    Loop::AddSystem(Loop::Phase::Layout, [taps] {
        const auto written = Targets::Find("\"Written\"");
        if (written.empty() || !written.front()->ActiveInHierarchy())
            return;
        written.front()->SetActive(false);
        if (++*taps == 1)
            MessageBox::Set({.message = "You have already checked in today."});
    });
    EXPECT_EQ(Play("notices close\ntap InterMail/buttonWrite\ntap InterMail/buttonWrite within 2\nwait 0.5"), "");
    EXPECT_TRUE(Targets::Find("MessagePopup").empty());
    EXPECT_EQ(*taps, 2);
}

// The kit's frame around a panel's content closes the panel, and is no window inside it; a dialog inside it is.
TEST_F(ScriptOffersTest, TheScreenMarksTheWindowsInsideAPanelButNotItsFrame) {
    folder.Write("Datas/UI/ScriptPrefab/Window/InterRank.xml",
                 R"x(<Stack script="InterBase"><Window title="Ranks"><Button name="buttonRank" height="80"/>
                     <Dialog name="rankDetail" title="Detail"><Text text="Detail"/></Dialog></Window>
                     <Dialog name="rankSearch" title="Search"><Text text="Search"/></Dialog></Stack>)x");
    UGUIManager::Open("InterRank");
    StepFrames(2);
    const std::string screen = Targets::DescribeScreen();
    EXPECT_THAT(screen, testing::HasSubstr("rankDetail (window)"));
    EXPECT_THAT(screen, testing::HasSubstr("rankSearch (window)")) << "a dialog right under the panel";
    EXPECT_THAT(screen, testing::Not(testing::HasSubstr("Window (window)")));
    EXPECT_THAT(screen, testing::HasSubstr("InterMail\n"));
}

// The server's timers run on the real clock, which the game's runs ahead of.
TEST(ScriptPatienceTest, GivesUpOnlyOnceThePatienceHasPassedOnTheRealClockToo) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(Play("tap note within 1"), testing::HasSubstr("there is no such object"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// What the game awaits from outside (a reply, a worker) may take long on a busy machine: meanwhile a step's patience
// stands still, and it waits for what the reply brings.
TEST(ScriptPatienceTest, DoesNotGiveUpWhileTheGameAwaitsSomethingFromOutside) {
    auto awaited = std::make_unique<PendingWork>();
    std::atomic<bool> answered = false;
    std::thread reply([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        answered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        awaited.reset();
    });
    // The answer shows the note, as the button does.
    Loop::AddSystem(Loop::Phase::Input, [&answered, shown = false]() mutable {
        if (const auto open = Targets::Find("open"); answered && !shown && !open.empty())
            shown = EventSystem::Click(open.front());
    });
    const std::string failure = Play("wait \"Opened\" within 1");
    reply.join();
    EXPECT_EQ(failure, "");
}

// A probe, which learns from its failures, has them as soon as the game seconds have passed, which take far less time
// than as many real ones.
TEST(ScriptPatienceTest, GivesUpInGameSecondsAloneWhereTheRunSaysSo) {
    setenv("ZELQOR_SCRIPT_GAME_PATIENCE", "1", 1);
    const auto start = std::chrono::steady_clock::now();
    // At few frames a game second, however long a busy machine takes over each.
    EXPECT_THAT(Play("tap note within 60", 1, 4), testing::HasSubstr("there is no such object"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(50));
}

// A relaunch or restart goes on with the steps after the one that ended the process before, in the same run.
TEST(ScriptSettingTest, AProcessThatGoesOnWithTheRunKeepsTheSettingsGivenBefore) {
    const Setting patience("net.replyPatience");
    const std::string before = patience.Value();
    const TempFolder folder;
    const auto file = folder.Write("self_test.play", "setting net.replyPatience 8\nrestart\nwait 1\n");
    setenv("ZELQOR_SCRIPT_STEP", "2", 1);
    {
        const ScriptPlayer player(file);
    }
    unsetenv("ZELQOR_SCRIPT_STEP");
    const std::string after = patience.Value();
    Settings::Override("net.replyPatience", before);
    EXPECT_NE(before, "8");
    EXPECT_EQ(after, "8");
}

// A long run's script is parsed at the start, and most of it is behind it as it goes on.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
TEST(ScriptMemoryTest, LetsGoOfTheStepsThatItHasPlayed) {
    constexpr int kSteps = 5000;
    std::string steps = "scene Stagehand\nexpect \"could not be loaded\"\n";
    for (int i = 0; i < kSteps; ++i)
        steps += Format("wait \"{0} {1}\" gone\n", std::string(100, 'x'), i);
    steps += "scene Nowhere\nwait 1\n";
    UseVirtualTime();
    const TempFolder folder;
    WriteScene(folder);
    const ExpectLog missingScene("could not be loaded");
    ScriptPlayer player(folder.Write("long.play", steps));
    SceneLoader::Load(player.Begin().value());
    StepFrames(2);
    const int64_t parsed = Device::LiveHeapBytes();
    Loop::Run();
    player.Finish();
    // Each step held some 400 bytes of text.
    EXPECT_LT(Device::LiveHeapBytes(), parsed - kSteps * 200);
}
#endif

TEST(RoamTest, MakesTheSameMovesForTheSameSeedAndOthersForAnother) {
    UseVirtualTime();
    const TempFolder folder;
    WriteScene(folder);
    Resources::AddRoot(folder.Path() + "/resources");
    SceneLoader::Load("Stagehand");
    StepFrames();
    const auto moves = [](uint64_t seed) {
        Roamer roamer(seed);
        std::string made;
        const Roamer::Queue queue = [&](InputEvent::Type type, Vec2 point, double delay) {
            made += Format("{0} {1} {2} {3}\n", static_cast<int>(type), point.x, point.y, delay);
        };
        for (int move = 0; move < 40; ++move) {
            double pause = 0;
            made += roamer.Act(queue, pause) + '\n';
            EXPECT_GT(pause, 0);
        }
        return made;
    };
    const std::string first = moves(7);
    EXPECT_THAT(first, testing::HasSubstr("tap Canvas/Column/open"));
    EXPECT_EQ(moves(7), first);
    EXPECT_NE(moves(8), first);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptTest,
    testing::Values(Case{"Passing",
                         "wait note gone\ntap \"Open\"\nwait note shows \"Opened it\"\nblocked open\nwait locked has "
                         "interactable false",
                         ""},
                    Case{"Announced", "expect \"could not be loaded\"\nscene Nowhere\nwait 1", ""},
                    Case{"Hidden", "tap note within 1",
                         "self_test.play:2: tap note within 1: there is no such object, or it is hidden"},
                    Case{"Covered", "tap open\ntap open within 1", "is covered by Canvas/cover"},
                    Case{"Disabled", "tap locked within 1", "is disabled"},
                    Case{"WrongText", "wait open shows \"Shut\" within 1", "it shows \"Open\""},
                    Case{"LoggedError", "scene Nowhere\nwait 1", "an error was logged"},
                    Case{"NeverLogged", "expect \"thunder\"", "nothing of the kind was logged"},
                    Case{"UnknownStep", "jump", "there is no such step"},
                    Case{"SeesAFigure", "shot look seeing figure", ""},
                    Case{"FigureCovered", "tap open\nshot look seeing figure",
                         "shot look seeing figure: only 0% of figure shows in the picture"},
                    Case{"FigureOffTheScreen", "shot look seeing offstage", "only 0% of offstage shows"},
                    Case{"FigureBehindAnother", "shot look seeing behind", "only 0% of behind shows"},
                    Case{"FigureBehindAWorldText", "shot look seeing numbered", "only 0% of numbered shows"},
                    Case{"RoamsAndGoesOn", "roam 10\nwait 1", ""},
                    Case{"NoBattleToLeaveFor", "leave within 60",
                         "the screen can't be left after 15 tries: the battle is not open"},
                    Case{"NothingLeftToTap", "tap open\nleave within 5",
                         "leave within 5: the screen can't be left: nothing can be tapped"},
                    // The steps for a screen that did not come are passed over; of two that did, the first named
                    // is taken, wherever its steps are.
                    Case{"TakesTheScreenThatCame",
                         "first note open within 1\nwait note\ntap locked within 1\nwait open\ntap \"Open\"\nwait "
                         "note",
                         ""},
                    Case{"TakesTheFirstNamed", "first spare open\nwait open\ntap locked within 1\nwait spare", ""},
                    Case{"NoScreenCame", "first note within 1\nwait note", "first note within 1: none of them"},
                    Case{"NoStepsForAScreen", "first open note\nwait open", "no 'wait note' follows"},
                    // A step with a label to go on at reports what it missed instead of failing, and the steps up
                    // to the label are passed over.
                    Case{"GoesOnAtTheLabelOfAMiss",
                         "tap note within 1 else skipped\ntap locked\nlabel skipped\ntap \"Open\"\nwait note", ""},
                    Case{"NoLabelForAMiss", "tap note else nowhere", "no 'label nowhere' follows"},
                    Case{"NoLabelToRepeatFrom", "wait 0.1\nrepeat round 2\nlabel round",
                         "repeat round 2: no 'label round' comes before"},
                    Case{"NoRoundsToRepeat", "label round\nrepeat round 0", "'0' is no number of rounds"},
                    Case{"RemovesAnAppAndPutsItBack",
                         "uninstall com.vornex.wallet com.vornex.wallet.store\ninstall com.vornex.wallet\n"
                         "uninstall com.vornex.wallet",
                         ""},
                    Case{"RemovesOnlyAnInstalledApp",
                         "uninstall com.vornex.wallet.store\nuninstall com.vornex.wallet.store",
                         "com.vornex.wallet.store is no app that the desktop has installed"}),
    [](const auto& info) { return info.param.name; });
