/*
 * Exercises buttons, scroll views, toggles and the helpers attached to them by putting small XML
 * templates on the real UI root and touching them with injected pointer events. Show places each
 * template in the hub's layer, later ones over earlier ones, and the checks read back text,
 * colour, bounds and usability. Time moves only through StepFrames and StepSeconds, so delays are
 * tested by stepping to either side of them. Some tests fill a table or set the zone first,
 * because locks and game modes take their rules from there.
 */
#include "engine/render/Screen.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/UICommon.h"
#include "ui/UIHooks.h"
#include "ui/UITest.h"
#include "ui/buttons/ButtonData.h"
#include "ui/buttons/ButtonPrice.h"
#include "ui/hints/GreyedHint.h"
#include "ui/pointer/PressTicEvent.h"
#include "ui/popups/MessagePopup.h"
#include "ui/rules/UICondition.h"
#include "ui/rules/UIGameMode.h"

namespace {

using WidgetsTest = UITest;

// The middle of a 1280 by 720 screen, where a press meets the control that was shown last.
constexpr Vec2 kCenter{640, 360};

TEST_F(WidgetsTest, ACostThatCannotBePaidIsRedAndDisablesTheButton) {
    constexpr int32_t kDiamondPoint = 4;
    const int32_t diamond = TableHelper::PointItem(kDiamondPoint);
    // Sets what is held for each item of the cases: 999 of the diamond item, 10 - 7 = 3 of item 7,
    // and 5 of item 6 through the hook.
    player->llPoint[kDiamondPoint] = 999;
    player->nMaxRuby = 10;
    player->nGainRuby = 7;
    UIHooks::partnerTokensHeld.Connect([] { return 5; });

    // 999 against 999 is still enough, and 1000 is one too many. With showHeld the text puts the
    // amount held before the cost, and the colour then applies to that amount alone.
    const std::tuple<int32_t, int64_t, bool, const char*, bool> cases[] = {
        {diamond, 999, false, "999", true},
        {diamond, 1000, false, R"(<color="red">1,000</color>)", false},
        {7, 5, true, R"(<color="red">3</color> / 5)", false},
        {6, 5, true, R"(<color="white">5</color> / 5)", true},
    };
    // Two separate components show a cost, and each case runs through both, so that they cannot
    // drift apart in text, usability or hint.
    const auto data = Show("<CostButton/>")->GetComponent<ButtonData>();
    const auto price = Show("<PriceButton/>")->GetComponent<ButtonPrice>();
    for (const auto& [item, cost, showHeld, text, usable] : cases) {
        data->UpdateCost(item, cost, showHeld);
        price->SetPrice(true, true, false, item, cost, true, showHeld, false);
        EXPECT_EQ(TextOf("textCost2"), text);
        EXPECT_EQ(TextOf("textPrice"), text);
        EXPECT_EQ(data->button->Interactable(), usable) << text;
        EXPECT_EQ(price->button->Interactable(), usable) << text;
        // A greyed price says what is short when it is tapped; one that can be paid has nothing to say.
        for (const Ref<Button>& button : {data->button, price->button}) {
            const Ref<GreyedHint> hint = button->GetComponent<GreyedHint>();
            // A button that was never greyed may have no hint at all, which counts the same as one
            // without words.
            const std::string words = hint ? hint->Words() : "";
            EXPECT_EQ(words, usable ? "" : Localize("UI_short_of", TableHelper::GetItemName(item))) << text;
        }
    }
    // Item 0 stands for no price: the label is hidden and the button stays usable, whatever the
    // amount of 5000 says.
    price->SetPrice(true, true, false, 0, 5000, true, false, false);
    EXPECT_TRUE(price->button->Interactable() && !IsShown("textPrice"));
}

TEST_F(WidgetsTest, AHeldButtonRepeatsUntilItIsReleasedRefusedOrHidden) {
    const auto press = Show(R"(<Button script="PressTicEvent"/>)")->GetComponent<PressTicEvent>();
    int calls = 0, allowed = 100;
    // The result tells the button whether to go on: with allowed at 3 the calls return true, true
    // and false, and the third is the last.
    press->onPressTic = [&] { return ++calls < allowed; };
    // Notes how many calls this press made and sets the count back to 0, so that each hold is
    // counted by itself.
    press->onPressDone = [&] { Note(FormatValue(std::exchange(calls, 0))); };
    const auto hold = [&](double seconds) {
        Down(kCenter);
        StepSeconds(seconds);
        Up(kCenter);
    };
    hold(0.4);
    // The first repeat falls between 0.4 and 0.55 seconds: the shorter hold makes one call, this
    // one two.
    hold(0.55);
    press->skipEventDown = true;
    hold(0.3);
    allowed = 3;
    hold(2);
    EXPECT_EQ(TakeNotes(), "1 2 1 3");

    Down(kCenter);
    press->Object()->SetActive(false);
    Up(kCenter);
    // Hiding the button ends the press. The one "0" shows that it ended once, that the release
    // afterwards added nothing, and that with skipEventDown still set the press alone made no
    // call.
    EXPECT_EQ(TakeNotes(), "0");
}

TEST_F(WidgetsTest, ASidewaysSwipeOnAnUprightListMovesThePagerAroundIt) {
    // The pager holds two pages of 1280, the first of them an upright list of 3000. Inertia is off
    // in both, so the offsets stand still after the release and can be compared exactly.
    Show(R"(<ScrollView name="pager" horizontal="true" vertical="false" inertia="false"><Row align="stretch">
        <UIMultiScrollRect name="list" width="1280" inertia="false"><Stack height="3000"/></UIMultiScrollRect>
        <Stack width="1280"/></Row></ScrollView>)");
    // Drags by twice the given way in two moves, and returns whether the pager has moved sideways
    // and how far down the list is.
    const auto swipe = [](Vec2 way) {
        Down(kCenter);
        Move(kCenter + way);
        Move(kCenter + way * 2);
        Up(kCenter + way * 2);
        return std::pair(Get<ScrollView>("pager")->ScrollOffset().x > 0, Get<ScrollView>("list")->ScrollOffset().y);
    };
    const auto [pagerMoved, scrolled] = swipe({-10, 80});
    EXPECT_TRUE(!pagerMoved && scrolled > 0);
    // The sideways swipe must leave the list exactly where the first one put it, although 10 of
    // every step points along it.
    EXPECT_EQ(swipe({-80, 10}), std::pair(true, scrolled));
}

TEST_F(WidgetsTest, APressShowsItsTargetUntilTwoSecondsAfterTheRelease) {
    Show(R"(<Stack script="PressActive"><Stack bind="target"/></Stack>)");
    EXPECT_FALSE(IsShown("target"));
    Down(kCenter);
    // Holding for 5 seconds uses up none of the delay, which starts at the release: the target is
    // still there after 1.9 seconds and gone after 2.1.
    StepSeconds(5);
    Up(kCenter);
    StepSeconds(1.9);
    EXPECT_TRUE(IsShown("target"));
    StepSeconds(0.2);
    EXPECT_FALSE(IsShown("target"));
}

TEST_F(WidgetsTest, ALockExplainsItselfAndOpensWhenItsConditionIsAnnounced) {
    // Condition 1 has a message, in which its value 200101 appears as 2 and 1. Condition 2 asks
    // for a level of 50 and has none.
    JSONManager::SetTable(TableManager::instance().mTableCondition, R"([
        {"dwID": 1, "dwCondition_Type": 1, "dwCondition_Value": 200101, "szStringID": "Clear {0}-{1}"},
        {"dwID": 2, "dwCondition_Type": 4, "dwCondition_Value": 50}])");
    const auto lock = [&](int id) {
        return Show(Format(R"(<Button UICondition.tableID="{0}" uiSelectable="."/>)", id));
    };
    // Both buttons lie in the same place, the level's over the zone's, so the first tap meets the
    // lock without a message.
    const Ref<SceneObject> byZone = lock(1), byLevel = lock(2);
    byLevel->GetComponent<UICondition>()->OnCondition = [] { Note("opened"); };
    Tap(kCenter);
    EXPECT_EQ(MessagePopup::ReferenceCount(), 0) << "a level has no message";

    player->llPoint[0] = 50;
    // Reaching the level opens nothing until its type is announced. Type 4 is announced twice and
    // must open the lock once, while type 1 leaves the zone's lock closed because its condition is
    // still not met.
    for (const int32_t type : {1, 4, 4})
        UICondition::CheckAllCondition(type);
    EXPECT_EQ(TakeNotes(), "opened");
    EXPECT_TRUE(byLevel->GetComponent<Button>()->Interactable());
    EXPECT_FALSE(byZone->GetComponent<Button>()->Interactable());

    // Uncovers the zone's lock, so that the same tap now reaches it.
    byLevel->DestroyNow();
    Tap(kCenter);
    EXPECT_EQ(TextOf("labelMessage"), "Clear 2-1");
}

TEST_F(WidgetsTest, AGreyedControlSaysWhyWhenTapped) {
    JSONManager::SetTable(TableManager::instance().mTableCondition, R"([
        {"dwID": 1, "dwCondition_Type": 1, "dwCondition_Value": 200101, "szStringID": "Clear {0}-{1}"},
        {"dwID": 2, "dwCondition_Type": 4, "dwCondition_Value": 99}])");
    // Shows a template, taps it and returns the words of the popup and of the passing notice,
    // joined by "|". An empty side means that nothing was shown there.
    const auto answerTo = [&](const std::string& xml) {
        const Ref<SceneObject> shown = Show(xml);
        Tap(kCenter);
        StepFrames(2);
        const auto popups = UGUIManager::Inst()->Object()->GetComponentsInChildren<MessagePopup>();
        // The last message outlives its popup, so it counts just when a popup is up.
        const std::string popup = popups.empty() ? "" : MessageBox::Inst()->LastMessage();
        const Ref<SceneObject> notice = Find("InterAttention");
        const std::string toast =
            notice && notice->ActiveInHierarchy() ? notice->GetComponentInChildren<Text>()->GetText() : "";
        // Clears the screen for the next case: popups are confirmed, the control is destroyed, and
        // a second passes for the notice to go.
        for (const Ref<MessagePopup>& shownPopup : popups)
            shownPopup->OnClickOkay();
        UGUIManager::CloseAll();
        shown->DestroyNow();
        StepSeconds(1);
        return popup + "|" + toast;
    };
    EXPECT_EQ(answerTo(R"(<Button interactable="false" GreyedHint.message="Later" size="200"/>)"), "|Later");
    EXPECT_EQ(
        answerTo(R"(<Button interactable="false" GreyedHint.message="Later" UICondition.tableID="1" size="200"/>)"),
        "Clear 2-1|")
        << "a lock that is locked explains itself once";
    EXPECT_EQ(
        answerTo(R"(<Button interactable="false" GreyedHint.message="Later" UICondition.tableID="2" size="200"/>)"),
        "|Later")
        << "a lock of a level has no words, and leaves it to the hint";
    // The button carries no mark of its own: the row's FadeGroup greys it, and the lock sits one
    // level further up. Both are found from the tapped button upwards, and the lock goes before
    // the nearer hint.
    EXPECT_EQ(answerTo(R"(<Stack UICondition.tableID="1" size="300"><Row GreyedHint.message="Later"
                              FadeGroup.interactable="false"><Button size="200"/></Row></Stack>)"),
              "Clear 2-1|");
    EXPECT_EQ(answerTo(R"(<Stack size="300"><Row GreyedHint.message="Later" FadeGroup.interactable="false">
                              <Button size="200"/></Row></Stack>)"),
              "|Later");
    EXPECT_EQ(answerTo(R"(<Button interactable="false" size="200"/>)"), "|") << "without a hint it stays quiet";
    EXPECT_EQ(answerTo(R"(<Button GreyedHint.message="Later" size="200"/>)"), "|") << "a control in use acts instead";
}

TEST_F(WidgetsTest, AReasonThatCodeGivesGoesBeforeTheTemplatesWords) {
    const auto toastAfterTap = [&] {
        Tap(kCenter);
        StepFrames(2);
        const Ref<SceneObject> notice = Find("InterAttention");
        const std::string toast =
            notice && notice->ActiveInHierarchy() ? notice->GetComponentInChildren<Text>()->GetText() : "";
        UGUIManager::CloseAll();
        StepSeconds(1);
        return toast;
    };
    // "Above" must not appear while the button has words of its own, from code or from the
    // template.
    const Ref<SceneObject> shown = Show(R"(<Stack GreyedHint.message="Above" size="300">
                                             <Button name="own" interactable="false" GreyedHint.message="Later"
                                                     size="200"/></Stack>)");
    const Ref<SceneObject> own = Find("own");
    GreyedHint::Say(own, "Now");
    EXPECT_EQ(toastAfterTap(), "Now");
    // An empty reason takes back the one given before; it is not shown as an empty notice.
    GreyedHint::Say(own, "");
    EXPECT_EQ(toastAfterTap(), "Later") << "taken back, the template's words are left";
    shown->DestroyNow();

    Show(
        R"(<Stack GreyedHint.message="Above" size="300"><Button name="bare" interactable="false" size="200"/></Stack>)");
    const Ref<SceneObject> bare = Find("bare");
    GreyedHint::Say(bare, "Now");
    EXPECT_EQ(toastAfterTap(), "Now") << "a control without a hint gets one";
    // The hint that Say added is still on the button, now without words, and must not keep the
    // search from going on to the parent.
    GreyedHint::Say(bare, "");
    EXPECT_EQ(toastAfterTap(), "Above") << "a hint with nothing to say leaves it to the one above";
}

TEST_F(WidgetsTest, TheZoneTypeHidesDisablesAndRestoresAnElement) {
    using namespace Zelqor::Enum;
    // The column for the current zone decides: 2 hides the button in the field, 3 shows it
    // disabled in the pet dungeon, and 1 leaves it usable in the enchant dungeon.
    JSONManager::SetTable(TableManager::instance().mTableGameMode,
                          R"([{"dwID": 1, "dwMain_Stage": 2, "dwPet_Stage": 3, "dwEnchant_Stage": 1}])");
    game->zoneType = ZONETYPE_FIELD;
    Show(R"(<Stack UIGameMode.gameModeID="1"><Button name="button"/></Stack>)");
    StepFrames();
    EXPECT_FALSE(IsShown("button"));
    for (const auto& [zoneType, usable] : {std::pair{ZONETYPE_PET_DUNGEON, false}, {ZONETYPE_ENCHANT_DUNGEON, true}}) {
        game->zoneType = zoneType;
        // The element does not watch the zone by itself after it was shown; a change has to be
        // announced.
        UIGameMode::ChangeZoneType();
        EXPECT_TRUE(IsShown("button"));
        EXPECT_EQ(Get<Button>("button")->IsUsable(), usable);
    }
}

TEST_F(WidgetsTest, NeighboursFollowABarThatComesAndGoes) {
    // The bar moves the view's left edge, resizes the box and switches the hint off while it is
    // active. The view and the box are written with an offset of 200 and a size of 50.
    Show(R"(<Stack><Stack id="view" offsetMin="200 30"/><Stack id="box" anchor="center" size="50"/><Stack id="hint"/>
        <Stack name="bar" StretchActive.target="#view" edge="left" SizeActive.target="#box" activeSize="90 20"
               SwitchActive.listDeactivate="#hint"/></Stack>)");
    // The second pass without the bar shows that the neighbours return to where they were: the
    // view's edge to 0, its other offset still 30, and the box to 50 by 50.
    for (const bool shown : {false, true, false}) {
        Find("bar")->SetActive(shown);
        EXPECT_EQ(Bounds("view").Min(), Vec2(shown ? 200 : 0, 30));
        EXPECT_EQ(Bounds("box").Size(), shown ? Vec2(90, 20) : Vec2(50, 50));
        EXPECT_EQ(IsShown("hint"), !shown);
    }
}

TEST_F(WidgetsTest, ObjectsAndColoursFollowAToggle) {
    Show(
        R"(<Toggle name="toggle" ToggleActive.activate="#on" deactivate="#off" ToggleColor.target="." selectedColor="red">
        <Image id="on"/><Stack id="off"/></Toggle>)");
    StepFrames();
    // Ends on false again, so that the colour and both objects have to come back and not just
    // change once.
    for (const bool on : {false, true, false}) {
        Get<Toggle>("toggle")->SetIsOn(on);
        EXPECT_TRUE(IsShown("on") == on && IsShown("off") != on);
        // ToggleColor targets the toggle itself, and the colour reaches the image within. While
        // the toggle is off that image is inactive, but Get finds it all the same.
        EXPECT_EQ(Get<Image>("on")->GetColor(), on ? Color::Red() : Color::White());
    }
}

TEST_F(WidgetsTest, RowsAreCentredAndContentAvoidsTheNotch) {
    Screen::SetSafeInsets(128, 0, 0, 0);
    const Ref<SceneObject> row =
        Show(R"(<Stack name="safe" script="SafeArea"><Stack name="a" anchor="center" size="100"/>
        <Stack active="false"/><Stack name="b" anchor="left" size="21" scale="2"/></Stack>)");
    StepSeconds(0.2);
    EXPECT_NEAR(Bounds("safe").x, 128, 0.01);
    // The inactive child takes no room. The others are 100 and 21 * 2 = 42 wide, with the gap 152
    // in all, and the notch leaves 1280 - 128 = 1152, so (1152 - 152) / 2 = 500 stays free on
    // either side.
    UICommon::RepositionWidth(row, 10, true);
    EXPECT_NEAR(Bounds("a").x, 128 + 500, 0.01);
    EXPECT_NEAR(Bounds("b").XMax(), 1280 - 500, 0.01);
}

} // namespace
