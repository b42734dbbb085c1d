/*
 * Checks message boxes, then the waiting overlay, short notices, toasts and the box for a link
 * that won't open. Ask queues a box whose answer becomes a note, and returns the record through
 * which tests reach the popup and the typed text. Answers, timeouts and drawn items all go into
 * the same notes, so the expected strings also show that nothing else fired. Popups open and close
 * in later frames, which is why most steps are followed by StepFrames.
 */
#include "core/CoroutineAgent.h"
#include "engine/input/Clipboard.h"
#include "engine/os/Application.h"
#include "engine/text/RichText.h"
#include "engine/time/Loop.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/world/particles/UIParticles.h"
#include "flow/state/UserSetting.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "ui/UIHooks.h"
#include "ui/UITest.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/InterAttention2.h"
#include "ui/popups/InterToast.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/WebLink.h"

namespace {

using MessageData = MessageBox::MessageData;

class MessageBoxTest : public UITest {
protected:
    static void NoteAnswer(bool ok) { Note(ok ? "ok" : "cancel"); }

    /// Waits until it is shown and the popups before it are gone.
    static Shared<MessageData> Ask(MessageData data) {
        // Added to the test's own callback rather than put in its place, so the answer is noted in
        // every case.
        data.callback += &NoteAnswer;
        // The record is shared with the message box, which fills in messagePopup and inputText
        // later.
        const Shared<MessageData> record = MakeShared<MessageData>(std::move(data));
        MessageBox::Set(record);
        StepFrames(2);
        return record;
    }
};

TEST_F(MessageBoxTest, TheCloseRequestAnswersByLayout) {
    // Closing counts as cancel where there is such a button, and as OK where OK is the only one,
    // unless the close flag is set: then nothing is answered.
    const std::tuple<MessageBox::STATE, bool, const char*> cases[] = {
        {MessageBox::BS_OKCANCEL, false, "cancel"}, {MessageBox::BS_OKCANCEL, true, "cancel"},
        {MessageBox::BS_OK, false, "ok"},           {MessageBox::BS_OK, true, ""},
        {MessageBox::BS_NONE, false, ""},
    };
    for (const auto& [state, close, answer] : cases) {
        Ask({.state = state, .close = close});
        EXPECT_TRUE(UGUIManager::CloseLastUI());
        EXPECT_EQ(TakeNotes(), answer) << EnumName(state) << close;
        // The popup goes even when no answer was given.
        EXPECT_EQ(MessagePopup::ReferenceCount(), 0);
    }
}

TEST_F(MessageBoxTest, OnlyAPopupWithoutButtonsYieldsToATapOutside) {
    const Ref<MessagePopup> plain = Ask({})->messagePopup;
    const Ref<MessagePopup> bare = Ask({.state = MessageBox::BS_NONE})->messagePopup;
    Tap({20, 20});
    // The first tap closes the bare popup on top. The second meets the plain one, which has a
    // button and stays.
    Tap({20, 20});
    EXPECT_TRUE(plain && !bare);
}

TEST_F(MessageBoxTest, AnAnswerThatClearsAndQueuesStillComesOnce) {
    Ask({.state = MessageBox::BS_OKCANCEL});
    const Ref<MessagePopup> top = Ask({.callback = [](bool) {
                                      // Clear answers the box below with "cancel" while this
                                      // answer is still being given, which is why "cancel" is
                                      // noted before "ok". The box queued right after must survive
                                      // the clearing.
                                      MessageBox::Clear();
                                      MessageBox::Set("next");
                                  }})->messagePopup;
    top->OnClickOkay();
    // The second click must not answer again, though the popup was clicked before any frame ran.
    top->OnClickOkay();
    EXPECT_EQ(TakeNotes(), "cancel ok");
    StepFrames();
    EXPECT_EQ(MessagePopup::ReferenceCount(), 1);
    EXPECT_EQ(TextOf("labelMessage"), "next");
}

TEST_F(MessageBoxTest, TheUsualTitleFollowsAChangeOfLanguageAndAGivenOneStays) {
    Ask({.title = "Mine"});
    Ask({});
    UserSetting::ChangeLanguage(UserSetting::kKorean);
    const auto titles = UGUIManager::Inst()->Object()->GetComponentsInChildren<MessagePopup>();
    // The first popup was given a title and the second uses the usual one. Both are open during
    // the change, so the usual title has to be translated in place.
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0]->Object()->FindDescendant("labelTitle")->GetComponent<Text>()->GetText(), "Mine");
    EXPECT_EQ(titles[1]->Object()->FindDescendant("labelTitle")->GetComponent<Text>()->GetText(), "알림");
}

TEST_F(MessageBoxTest, InputIsRequiredAndALateAnswerTimesOver) {
    // The box has the keys from the start, and Enter answers as OK does.
    const Shared<MessageData> typed = Ask({.inputBox = true, .inputLimit = 3});
    Input::Inject({.type = InputEvent::Type::Text, .text = "Adalbert"});
    Input::InjectKey(Key::Enter);
    StepFrames();
    // The note and the text are joined, so one comparison covers the answer and what was typed.
    EXPECT_EQ(TakeNotes() + typed->inputText, "okAda");

    const Shared<MessageData> asked = Ask({.inputBox = true, .inputLimit = 3});
    Tap("buttonOk");
    // OK with an empty box gives no answer and leaves the popup open for the text below.
    EXPECT_EQ(TakeNotes(), "");
    // Text set by code is cut to the limit as well: "Bertha" becomes "Ber".
    Get<InputField>("inputMessage")->SetText("Bertha");
    Tap("buttonOk");
    EXPECT_EQ(TakeNotes() + asked->inputText, "okBer");

    // After 4 of the 5 seconds OK still counts. After 6 the timeover action runs instead of the
    // callback, so "late" comes without a second "ok".
    for (const double wait : {4, 6}) {
        Ask({.actionTimeover = [] { Note("late"); }, .timer = 5});
        StepSeconds(wait);
        Tap("buttonOk");
    }
    EXPECT_EQ(TakeNotes(), "ok late");
}

TEST_F(MessageBoxTest, AnIgnoredTextIsDroppedAndALongOneScrolls) {
    // The parentheses matter: they make thirty line breaks, where braces would make a string of
    // two characters.
    const std::string message(30, '\n');
    const Ref<MessagePopup> popup = Ask({.message = message})->messagePopup;
    // Thirty lines need more room than this; the view stops growing at 400 and scrolls.
    EXPECT_EQ(Get<UIRect>("scrollRect")->Height(), 400);
    // The same text is set before the first popup is ignored, and it must still get no popup of
    // its own: the count stays at one.
    MessageBox::Set(message);
    popup->OnIgnore(true);
    StepFrames();
    EXPECT_EQ(MessagePopup::ReferenceCount(), 1);
}

TEST_F(MessageBoxTest, NeededItemsAndCostsAreComparedWithWhatThePlayerHas) {
    constexpr int32_t kGoldPoint = 3;
    const int32_t gold = TableHelper::PointItem(kGoldPoint);
    // Kept to be compared by identity: the hook tells an owned item from a point item by whether
    // it is handed this very record.
    const auto owned = player->ItemData[0];
    // One short of the 1,000 asked for, so the count is drawn in red and the price can't be paid.
    player->llPoint[kGoldPoint] = 999;
    UIHooks::drawNeededItem.Connect([&](Ref<SceneObject>, const UIHooks::NeededItem& item) {
        Note(item.owned == owned ? Format("owned/{0}", item.neededCount) : item.countText);
    });
    using Look = MessageData::ButtonCustomizing;
    Ask({.state = MessageBox::BS_OKCANCEL,
         .needItems = {{gold, 1000}, {0, 5}, {static_cast<int32_t>(owned->nItemID), 2}},
         .button1 = Look{.type = Look::kTextIfPaid, .text = "Pay", .itemId = gold, .cost = 1000},
         .button2 = Look{.text = "Later"}});
    // Two notes for three entries, as the one with item id 0 is skipped.
    EXPECT_EQ(TakeNotes(), "<color=\"red\">999</color>\n/ 1,000 owned/2");
    // Gives no answer because the cost isn't covered. Cancel has no cost and still answers.
    Tap("buttonOk");
    Tap("buttonCancel");
    EXPECT_EQ(TakeNotes(), "cancel");
}

TEST_F(MessageBoxTest, AQuestionWaitsForItsAnswer) {
    // With false there is nothing to ask: the coroutine ends at once and its callback isn't
    // called, as the single "ok" at the end shows.
    EXPECT_TRUE(CoroutineAgent::StartCoroutine(MessageBox::Question(false, "?", &NoteAnswer)).IsDone());
    const TaskHandle question = CoroutineAgent::StartCoroutine(MessageBox::Question(true, "?", &NoteAnswer));
    StepFrames(5);
    EXPECT_TRUE(question.IsRunning());
    Tap("buttonOk");
    StepFrames();
    EXPECT_TRUE(question.IsDone());
    EXPECT_EQ(TakeNotes(), "ok");
}

// A notice that an answer brings comes up under a finger that may have been on its way to what was there: for a moment
// it takes no tap. One that the player's own press brought takes the next at once.
TEST_F(MessageBoxTest, ANoticeThatCameByItselfTakesNoTapForAMoment) {
    // Posted, so that the notice comes from the loop. The direct Ask further down stands for one
    // that the player's press brought.
    Loop::Post([] { MessageBox::Set({.callback = &NoteAnswer}); });
    StepFrames(3);
    Tap("buttonOk");
    EXPECT_EQ(TakeNotes(), "") << "a notice that had only just come took a tap";
    EXPECT_EQ(MessagePopup::ReferenceCount(), 1);
    // Once this time has passed, the same button takes the tap.
    StepSeconds(EventSystem::kUnseenSeconds);
    Tap("buttonOk");
    EXPECT_EQ(TakeNotes(), "ok");

    Ask({});
    Tap("buttonOk");
    EXPECT_EQ(TakeNotes(), "ok") << "a notice asked for by the player's press";
}

using NoticeTest = UITest;

/// The object and all below it, shown or not, in the order in which they are drawn.
void DrawingOrder(const Ref<SceneObject>& object, std::vector<Ref<SceneObject>>& order) {
    // An object comes before its children, so a later place in the list means drawn on top.
    order.push_back(object);
    for (SceneObject* child : object->ChildrenView())
        DrawingOrder(Ref(child), order);
}

TEST_F(NoticeTest, HidingTheOverlayComesAFrameLateAndCancelsTheTimeout) {
    // This hide takes effect a frame later and so removes the overlay shown after it, along with
    // its timeout.
    InterWait::Show(false);
    InterWait::Show(true, false, 2, [] { Note("timeout"); });
    EXPECT_TRUE(IsShown("InterWait"));
    StepFrames(2);
    EXPECT_FALSE(IsShown("InterWait"));
    StepSeconds(3);
    EXPECT_EQ(TakeNotes(), "");

    InterWait::Show(true, false, 2, [] { Note("timeout"); });
    // A close request doesn't cancel the timeout: it still comes after its two seconds.
    UGUIManager::CloseLastUI();
    StepSeconds(3);
    EXPECT_EQ(TakeNotes(), "timeout");
}

TEST_F(NoticeTest, ANoticeReplacesTheOneShowingAndGetsItsFullTime) {
    InterAttention::Set("old");
    StepSeconds(2);
    InterAttention::Set("skipped");
    // Set twice in the same frame, the later text wins and "skipped" is never shown. The old
    // notice goes at once and the new one opens in a later frame.
    InterAttention::Set("new");
    EXPECT_FALSE(IsShown("InterAttention"));
    // The old notice had used two seconds already. If its time carried over, the new one would be
    // gone by now.
    StepSeconds(2.9);
    EXPECT_TRUE(IsShown("InterAttention"));
    EXPECT_EQ(TextOf("labelMessage"), "new");
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown("InterAttention"));

    InterAttention::Set("swept away before it opens");
    // Must also cancel a notice that is waiting to open, or the panel would be loaded again in the
    // next frames.
    UGUIManager::RemoveAll();
    StepFrames(3);
    EXPECT_FALSE(UGUIManager::IsLoad<InterAttention>());
}

TEST_F(NoticeTest, NoticesDrawTheirWordsOverTheirEffects) {
    const auto check = [](const Ref<InterBase>& panel) {
        std::vector<Ref<SceneObject>> order;
        DrawingOrder(panel->Object(), order);
        // The position in the drawing order; each effect must have a smaller one than each text.
        const auto placeOf = [&](const auto& component) {
            return std::ranges::find(order, component->Object()) - order.begin();
        };
        const auto effects = panel->GetComponentsInChildren<UIParticles>(Inactive::Include);
        for (const Ref<Text>& text : panel->GetComponentsInChildren<Text>(Inactive::Include))
            for (const Ref<UIParticles>& effect : effects)
                EXPECT_LT(placeOf(effect), placeOf(text)) << panel->Object()->Name() << " " << text->Object()->Name();
        return effects.size();
    };
    // Without any effects the loops would pass without comparing anything, so the two panels must
    // have some between them. The third panel isn't held to that.
    EXPECT_GT(check(UGUIManager::GetUI<InterAttention>()) + check(UGUIManager::GetUI<InterToast>()), 0u);
    check(UGUIManager::GetUI<InterAttention2>());
}

TEST_F(NoticeTest, ToastsTakeTurnsAndThoseOfZonesWaitForABattle) {
    // Condition type 3 belongs to the level check and type 2 to the stage check. The rows are out
    // of order on purpose, with seven before six.
    JSONManager::SetTable(TableManager::instance().mTableOpenNotice, R"([
        {"dwID": 1, "szOpenNotice": "passed", "dwGainConditionType": 3, "dwConditionDetail": 5},
        {"dwID": 2, "szOpenNotice": "seven", "dwGainConditionType": 3, "dwConditionDetail": 7},
        {"dwID": 3, "szOpenNotice": "zone", "dwGainConditionType": 2, "dwConditionDetail": 6},
        {"dwID": 4, "szOpenNotice": "six", "dwGainConditionType": 3, "dwConditionDetail": 6}])");
    const auto watch = [] {
        // Looks one second in and then every three, so that each toast is read once, and stops
        // when none is showing.
        for (StepSeconds(1); IsShown("InterToast"); StepSeconds(3))
            Note(TextOf("txtMessage"));
        return TakeNotes();
    };
    InterToast::CheckOpen(InterToast::OPEN_TYPE::STAGE, 5, 7);
    InterToast::CheckOpen(InterToast::OPEN_TYPE::LEVEL, 5, 7);
    // Going from 5 to 7 leaves out 5 and takes in 6 and 7. The toasts follow the order of the
    // table, not the level, and the zone is held back.
    EXPECT_EQ(watch(), "seven six");
    for (const char* expected : {"zone", ""}) {
        // Releases the held notice the first time and has nothing left the second.
        UGUIManager::GetUI<InterToast>()->CheckDelayNotice();
        EXPECT_EQ(watch(), expected);
    }
}

TEST_F(MessageBoxTest, APageThatNoBrowserOpensIsShownWithItsAddressWhichCanBeCopied) {
    bool opens = true;
    // Captures opens by reference, so changing the variable later changes what the opener reports.
    Application::SetUrlOpener([&](const std::string&, const std::function<void(bool)>& done) { done(opens); });
    WebLink::Open("https://example.invalid/");
    StepFrames(3);
    EXPECT_EQ(MessagePopup::ReferenceCount(), 0);

    // The tags and the ampersand belong to the address. They must reach the label as plain
    // characters, or stripping the markup would lose them and the comparison below would fail.
    const std::string url = "https://example.invalid/help?user=<b>Ada</b>&game=zelqor";
    opens = false;
    WebLink::Open(url);
    StepFrames(3);
    ASSERT_EQ(MessagePopup::ReferenceCount(), 1);
    EXPECT_EQ(RichText::Strip(TextOf("labelMessage")),
              "No browser could open this page. You can open it yourself at this address:\n" + url);
    EXPECT_FALSE(Get<Text>("labelMessage")->Overflows());
    // The browser's failure came later than the tap on the link: the notice takes taps once it can have been seen.
    StepSeconds(EventSystem::kUnseenSeconds);
    Tap("buttonOk");
    StepFrames(2);
    // The clipboard gets the address as it was passed in, without anything added for display.
    EXPECT_EQ(Clipboard::Text(), url);
    const Ref<InterAttention> notice = UGUIManager::GetOpened<InterAttention>();
    ASSERT_TRUE(notice);
    // Searched for below the notice, since the message popup has a label of the same name.
    EXPECT_EQ(notice->Object()->FindDescendant("labelMessage")->GetComponent<Text>()->GetText(),
              "The address was copied.");
}

} // namespace
