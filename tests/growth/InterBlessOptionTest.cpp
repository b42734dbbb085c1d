/*
 * Drives the blessing option window and its shop against a scripted server, checking what they
 * send, what they refuse and what they show while a reply is outstanding. A test first enters the
 * game with a written player record, then opens the window, acts on it and compares the request
 * bodies the server collected. Where the order of replies matters, the server is told to leave
 * requests unanswered and the test hands in a reply packet of its own. Replies are built from the
 * live record, which tests also edit in place to set up a case. The automatic change and the shop
 * have fixtures of their own on top of the common one, because both are reached through the option
 * window.
 */
#include "growth/blesses/InterBlessOption.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/options/UIItemOptionAuto.h"
#include "flow/state/GameData.h"
#include "growth/blesses/InterBlessEnchant.h"
#include "growth/blesses/UIBlessOptionShop.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/OptionWindows.h"
#include "support/SamplePlayer.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/hints/GreyedHint.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

using namespace OptionRows;
using namespace Zelqor;
using Packet::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_BUY;
using Packet::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE;
using Packet::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_LOCK;

namespace {

// The one blessing the written player owns. The id after it stands for a blessing that is not
// owned.
constexpr uint32_t kFirstBless = 1110001;
/// The sample blessings reroll for 10 stones a line and a lock, from the equipment's option group.
constexpr int64_t kRerollCost = 10;

/// Edits of the player: a blessing at enchant `enchant`, whose every ten levels open a line, with these lines.
std::string WithBless(int32_t enchant, const std::vector<LineOf>& lines) {
    // Doubled braces are literal braces to Format, while single ones hold its arguments. An empty
    // list of lines leaves RandomAbility as an empty array.
    std::string written;
    for (const LineOf& line : lines)
        written += (written.empty() ? "" : ", ") +
                   Format(R"({{"nGroup": {0}, "nGrade": {1}, "nLock": {2}}})", line.group, line.grade, line.lock);
    // The star grade and the number of open lines follow from the enchant by integer division:
    // enchant 20 gives star grade 4 and two open lines, and enchant 19 would give 3 and one. The
    // stones, 100000, are far above what a reroll costs, so price matters only where a test lowers
    // them.
    return Format(R"({{"growth": {{"nEmblemIndex": 110048, "Bless": [{{"nBlessID": {0}, "nEnchant": {1},
                     "nStarGrade": {2}, "nExpansionLevel": {3}, "RandomAbility": [{4}]}}]}},
                     "points": {{"OPTION_SMITHING_STONE": 100000}}}})",
                  kFirstBless, enchant, enchant / 5, enchant / 10, written);
}

/// The option window over a blessing. Where a test answers a request itself, the server keeps it.
class InterBlessOptionTest : public OptionWindowTest {
protected:
    // Has to run before Open, since the window reads the tables and the player record prepared
    // here.
    void Enter(int32_t enchant, const std::vector<LineOf>& lines) {
        LoadSampleTables();
        // This set is static and outlives a test, so ids left by an earlier one are cleared before
        // the player enters.
        InterBlessEnchant::optionSlotOpened.clear();
        EnterGame("new", WithBless(enchant, lines));
        UGUIManager::LoadManager();
        StepFrames(2);
    }
    // Keeps the window in the fixture, where the other helpers look for it. Until this has run,
    // TapLock and Button have no window to work on.
    Ref<InterBlessOption> Open() {
        window = UGUIManager::Open<InterBlessOption>(kFirstBless);
        StepFrames();
        return window;
    }
    // Looks the record up on each call, so a test reads the state left by the last reply. Writing
    // through the result changes the live player record, but the window shows such an edit only
    // after it has read the record again.
    static Shared<Struct::_BLESS_DATA> Bless() {
        return Extensions_Packet::FindBless(GameData::Inst()->UserData()->GrowthData, kFirstBless);
    }
    // Inside the fixture this method hides the widget type of the same name, which is why the type
    // is written ::Button here and in the derived fixtures.
    Ref<::Button> Button(std::string_view name) const { return ButtonOf(window, name); }
    bool Usable(std::string_view name) const { return Button(name)->Interactable(); }
    /// A tap on the lock of a line, as the player makes it.
    void TapLock(int32_t line) const { window->Widgets()[static_cast<size_t>(line)].button->click(); }

    /// The member `key` of each request of the kind, as its array or number is written.
    std::vector<std::string> Sent(std::string_view request, std::string_view key) const {
        // One entry is kept for each request, in the order they came, so back() belongs to the
        // latest.
        std::vector<std::string> sent;
        const std::string needle = Format("\"{0}\":", key);
        for (const std::string& body : server.Bodies(request)) {
            const size_t start = body.find(needle);
            if (start == std::string::npos) {
                // A body without the key still takes a place, as an empty string. Skipping it
                // would shift the later values against their requests.
                sent.emplace_back();
                continue;
            }
            const size_t from = start + needle.size();
            // An array runs up to and including its first closing bracket, because its commas
            // would cut it short; a number ends before the next comma or brace. So
            // "nSlots":[1,1,0,0,0] gives [1,1,0,0,0], and "nAuto":0 gives 0. An array within an
            // array would be cut at the inner bracket.
            const size_t end = body[from] == '[' ? body.find(']', from) + 1 : body.find_first_of(",}", from);
            sent.push_back(body.substr(from, end - from));
        }
        return sent;
    }

    /// The blessing as the server would write it, with these lines.
    static Shared<Struct::_BLESS_DATA> Written(const std::vector<LineOf>& lines, int32_t opened = 2) {
        auto bless = MakeShared<Struct::_BLESS_DATA>();
        // Starting from the live record keeps the id and the enchant, so the reply is about the
        // same blessing and differs only in what is set below.
        bless->Copy(*Bless());
        bless->nExpansionLevel = opened;
        bless->RandomAbility = Lines(lines);
        for (const Shared<Struct::_RANDOM_ABILITY>& option : bless->RandomAbility) {
            // The group number is looked up as a row number, and that row gives the ability and
            // its value. Grades count from 1 and the list from 0, so grade 5 reads entry 4.
            // Without a row both stay 0.
            const auto row = TableManager::instance().mTableRandomAbility.Find(static_cast<uint32_t>(option->nGroup));
            option->nIndex = row ? row->dwabilityIndex : 0;
            option->nPoint = row ? row->dwabilitycount.At(option->nGrade - 1) : 0;
        }
        return bless;
    }
    // Hands the reply to the packet manager under its own id, so it takes the route of a
    // registered response without any server. A code of 1 stands for success; refusals in these
    // tests use -6 and no record.
    static void AnswerChange(const Shared<Struct::_BLESS_DATA>& bless, int32_t code = 1) {
        const auto reply = MakeShared<_PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE>();
        reply->nReturnCode = code;
        reply->BlessData = bless;
        reply->OPTION_SMITHING_STONE = 1000;
        Network::Packets().RunEvent(reply->nID, reply);
    }
    // Works as AnswerChange does, but carries no stones.
    static void AnswerLock(const Shared<Struct::_BLESS_DATA>& bless, int32_t code = 1) {
        const auto reply = MakeShared<_PACKET_RESPONSE_GROWTH_BLESS_OPTION_LOCK>();
        reply->nReturnCode = code;
        reply->BlessData = bless;
        Network::Packets().RunEvent(reply->nID, reply);
    }

    Ref<InterBlessOption> window;
};

TEST_F(InterBlessOptionTest, ABlessingWithoutItsRecordOrRowsDoesNotOpen) {
    Enter(20, {{}, {}});
    EXPECT_FALSE(UGUIManager::Open<InterBlessOption>(kFirstBless + 1)->IsOpened()) << "not owned";
    // The owned record now goes by the id 4242, so a record is found for it and what is lacking is
    // the emblem row.
    Bless()->nBlessID = 4242;
    EXPECT_FALSE(UGUIManager::Open<InterBlessOption>(4242)->IsOpened()) << "no emblem row";
}

// The price is 10 stones times one plus the locks: 10 with none locked and 20 with one. The cases
// with 20 and 19 stones stand on either side of that second price.
TEST_F(InterBlessOptionTest, TheRerollCostsOnceMoreForEveryLockAndNeedsAnUnlockedOpenLine) {
    Enter(20, {{}, {}});
    Open();
    struct Case {
        int32_t opened;
        std::vector<int32_t> locks;
        int64_t stones;
        bool usable;
        const char* what;
    };
    const std::string short_ =
        Localize("UI_short_of", TableHelper::GetItemName(TableHelper::PointItem(Enum::OPTION_SMITHING_STONE)));
    const std::string locked = Localize("UI_option_all_locked");
    for (const Case& c :
         {Case{2, {0, 0}, 1000, true, "nothing locked"},
          Case{2, {1, 0}, 2 * kRerollCost, true, "one locked, exactly enough"},
          Case{2, {1, 0}, 2 * kRerollCost - 1, false, "one locked, one stone short"},
          Case{2, {1, 1}, 1000, false, "every open line locked"}, Case{0, {0, 0}, 1000, false, "no line open yet"}}) {
        // The lines, their locks and the stones are edited in the live record, and UpdateData
        // makes the open window take them in. The same window serves all the cases, so each one
        // also has to undo the greying of the case before.
        Bless()->nExpansionLevel = c.opened;
        for (size_t i = 0; i < c.locks.size(); ++i)
            Bless()->RandomAbility[static_cast<int32_t>(i)]->nLock = c.locks[i];
        GameData::Inst()->UserData()->llPoint[Enum::OPTION_SMITHING_STONE] = c.stones;
        window->UpdateData(false);
        // Each greyed button says why when it is tapped: the locks before the price.
        const std::string why = c.usable ? "" : c.stones >= 2 * kRerollCost ? locked : short_;
        // Both refusals for want of an open unlocked line hold 1000 stones, so they expect the
        // words about locks, even where no line is open. Only the case with 19 stones expects the
        // words about the shortage.
        for (const char* button : {"buttonReroll", "buttonAuto", "buttonShop"}) {
            EXPECT_EQ(Usable(button), c.usable) << c.what << ": " << button;
            // A button without a hint component counts as one with no words, so a usable button
            // passes either way.
            const Ref<GreyedHint> hint = Button(button)->GetComponent<GreyedHint>();
            EXPECT_EQ(hint ? hint->Words() : "", why) << c.what << ": " << button;
        }
    }
}

TEST_F(InterBlessOptionTest, OneTapIsOneLockHoweverOftenItOpenedAndASecondWaitsForTheFirstReply) {
    Enter(20, {{.lock = 1}, {}});
    // The lock requests stay unanswered, which holds the first one in flight until the test
    // replies to it.
    server.Drop("GROWTH_BLESS_OPTION_LOCK", 2);
    Open();
    // The second opening is the point: if each opening added another click handler, one tap would
    // flip the lock twice or send two requests.
    Open();
    TapLock(1);
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_LOCK", 1));
    EXPECT_EQ(Sent("GROWTH_BLESS_OPTION_LOCK", "nSlots"), std::vector<std::string>{"[1,1,0,0,0]"})
        << "one flip, and the other line's stored lock";

    TapLock(0);
    StepFrames(3);
    EXPECT_EQ(server.Count("GROWTH_BLESS_OPTION_LOCK"), 1) << "settled by the first reply otherwise";
    EXPECT_EQ(window->Widgets()[0].nLock, 1) << "the toggle goes back to the stored lock";
    EXPECT_EQ(window->Widgets()[1].nLock, 1) << "the lock on its way still shows";
    EXPECT_TRUE(window->Widgets()[1].toggle->IsOn());

    AnswerLock(Written({{.lock = 1}, {.lock = 1}}));
    EXPECT_EQ(Bless()->RandomAbility[1]->nLock, 1);
    EXPECT_TRUE(window->Widgets()[1].toggle->IsOn());
}

TEST_F(InterBlessOptionTest, ARerollByHandAimsForNothingAndAsksOnlyOverALineAtTheStopGrade) {
    Enter(20, {{.grade = 5}, {.grade = 2}});
    server.Drop("GROWTH_BLESS_OPTION_CHANGE", 3);
    Open();
    // Two steps up reach the highest stop grade, 6. The line at grade 5 is therefore below it, and
    // the first reroll needs no confirmation.
    window->OnNext();
    window->OnNext();
    EXPECT_EQ(window->StopGrade(), InterBlessOption::kHighestStopGrade);
    window->OnButton();
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_CHANGE", 1)) << "no line is at grade 6: no question";
    // The chosen stop grade is not sent with a reroll by hand: the request says automatic 0, grade
    // 1 and no selected abilities, although the window stands at 6.
    EXPECT_EQ(Sent("GROWTH_BLESS_OPTION_CHANGE", "nAuto"), std::vector<std::string>{"0"});
    EXPECT_EQ(Sent("GROWTH_BLESS_OPTION_CHANGE", "nGrade"), std::vector<std::string>{"1"});
    EXPECT_EQ(Sent("GROWTH_BLESS_OPTION_CHANGE", "nSelect"), std::vector<std::string>{"[0,0,0,0]"});

    window->OnButton();
    StepFrames(3);
    EXPECT_EQ(server.Count("GROWTH_BLESS_OPTION_CHANGE"), 1) << "one in flight at a time";
    AnswerChange(Written({{.grade = 6}, {.grade = 2}}));
    EXPECT_EQ(window->Widgets()[0].nGrade, 6);

    window->OnButton();
    StepFrames(3);
    EXPECT_EQ(server.Count("GROWTH_BLESS_OPTION_CHANGE"), 1) << "a line at grade 6 asks first";
    AnswerPopup(true);
    EXPECT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_CHANGE", 2));
}

/// An automatic change toward grade 5 of any ability, with the all-slots choice when asked.
class BlessAutoTest : public InterBlessOptionTest {
protected:
    // Opens the settings through the window and then calls their callback directly, with stop
    // grade 5 and an empty list, which means any ability. A failed ASSERT returns from this helper
    // only, so the calling test goes on and checks the running state itself.
    void Start(bool allSlots) {
        window->OnButtonAuto();
        StepFrames();
        const Ref<UIItemOptionAuto> settings = window->Object()->GetComponentInChildren<UIItemOptionAuto>();
        ASSERT_TRUE(settings);
        ASSERT_TRUE(settings->onCondition);
        settings->onCondition(5, SharedList<int32_t>::Make(), allSlots);
    }
};

// Plays two passes by hand. Each change reply brings one line to grade 5 or above, the run asks
// for its lock, and only the lock reply lets it go on. Rerolling before that reply could lose the
// line just found.
TEST_F(BlessAutoTest, AFoundLineIsSetLockedAndTheNextPassWaitsForThatLock) {
    Enter(20, {{.grade = 2}, {.grade = 2}});
    server.Drop("GROWTH_BLESS_OPTION_CHANGE", 10);
    server.Drop("GROWTH_BLESS_OPTION_LOCK", 10);
    Open();
    Start(/*allSlots=*/true);
    ASSERT_TRUE(window->IsAutoOptionChange());
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_CHANGE", 1));
    AnswerChange(Written({{.grade = 5}, {.grade = 2}}));
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_LOCK", 1));
    EXPECT_EQ(Sent("GROWTH_BLESS_OPTION_LOCK", "nSlots").back(), "[1,0,0,0,0]");

    // The lock is late: no pass rerolls meanwhile, however long it takes.
    for (int i = 0; i < 150; ++i)
        StepFrames();
    EXPECT_EQ(server.Count("GROWTH_BLESS_OPTION_CHANGE"), 1);
    AnswerLock(Written({{.grade = 5, .lock = 1}, {.grade = 2}}));

    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_CHANGE", 2)) << "the next pass, for the other line";
    AnswerChange(Written({{.grade = 5, .lock = 1}, {.grade = 6}}));
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_LOCK", 2));
    EXPECT_EQ(Sent("GROWTH_BLESS_OPTION_LOCK", "nSlots").back(), "[1,1,0,0,0]")
        << "a line already locked stays locked: never flipped";
    AnswerLock(Written({{.grade = 5, .lock = 1}, {.grade = 6, .lock = 1}}));
    EXPECT_TRUE(AwaitServer([&] { return !window->IsAutoOptionChange(); })) << "every open line is locked";
    EXPECT_EQ(server.Count("GROWTH_BLESS_OPTION_CHANGE"), 2);
}

TEST_F(BlessAutoTest, ARefusedLockEndsTheChange) {
    Enter(20, {{.grade = 2}, {.grade = 2}});
    server.Drop("GROWTH_BLESS_OPTION_CHANGE", 10);
    server.Drop("GROWTH_BLESS_OPTION_LOCK", 10);
    Open();
    Start(/*allSlots=*/true);
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_CHANGE", 1));
    AnswerChange(Written({{.grade = 5}, {.grade = 2}}));
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_LOCK", 1));
    AnswerLock(nullptr, -6);
    EXPECT_TRUE(AwaitServer([&] { return !window->IsAutoOptionChange(); }));
    EXPECT_EQ(server.Count("GROWTH_BLESS_OPTION_CHANGE"), 1);
    EXPECT_FALSE(window->Widgets()[0].toggle->IsOn()) << "the lines show the stored locks";
}

TEST_F(BlessAutoTest, AMetConditionStartsNothingAndClosingStopsARunningChange) {
    Enter(20, {{.grade = 5}, {.grade = 2}});
    server.Drop("GROWTH_BLESS_OPTION_CHANGE", 10);
    Open();
    Start(/*allSlots=*/false);
    EXPECT_FALSE(window->IsAutoOptionChange());
    EXPECT_FALSE(MessageBox::Inst()->MessageList().empty()) << "says that a line already qualifies";
    AnswerPopup(true);
    StepFrames(3);
    EXPECT_EQ(server.Count("GROWTH_BLESS_OPTION_CHANGE"), 0);

    // Lowering the only line that qualified lets the same settings start a run.
    Bless()->RandomAbility[0]->nGrade = Enum::eITEMGRADE{2};
    Start(/*allSlots=*/false);
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_CHANGE", 1));
    // Closes with a reroll still unanswered. The flag is static and would outlast the window, so
    // closing has to clear it.
    window->OnClose();
    EXPECT_FALSE(InterBlessOption::sendOptionChange);
    EXPECT_TRUE(AwaitCount("PC_INFO", 1)) << "the reroll in flight may have been answered: the record is read again";
    // The reply arrives after the window has closed. Neither line reaches grade 5, so a run still
    // alive would ask again within the frames that follow.
    AnswerChange(Written({{.grade = 2}, {.grade = 2}}));
    StepFrames(40);
    EXPECT_EQ(server.Count("GROWTH_BLESS_OPTION_CHANGE"), 1) << "nothing resumes";
}

TEST_F(InterBlessOptionTest, ALineWhoseAbilityHasNoRowGetsNoWidgetAndTheOthersKeepTheirs) {
    Enter(20, {{}, {}});
    // No ability row has this index. The line keeps its empty place in the list, so index 1 still
    // means the second line and a tap cannot reach the wrong one.
    Bless()->RandomAbility[0]->nIndex = 999999;
    Open();
    EXPECT_FALSE(window->Widgets()[0].abilityValue);
    EXPECT_TRUE(window->Widgets()[1].abilityValue);
    EXPECT_TRUE(window->IsOpened());
}

TEST_F(InterBlessOptionTest, OpeningTakesTheBlessingOutOfTheOptionDot) {
    Enter(20, {{}, {}});
    // Set after Enter, which empties the set, and before Open, which has to take this id out
    // again.
    InterBlessEnchant::optionSlotOpened = {kFirstBless};
    EXPECT_TRUE(InterBlessEnchant::EnableOptionChange(Bless()));
    Open();
    EXPECT_FALSE(InterBlessEnchant::EnableOptionChange(Bless()));
}

// The shop.

class UIBlessOptionShopTest : public InterBlessOptionTest {
protected:
    // The shop is opened by the option window's own button and is found beneath that window, so
    // the option window has to be open first.
    Ref<UIBlessOptionShop> OpenShop() {
        Open();
        window->OnButtonShop();
        StepFrames();
        shop = window->Object()->GetComponentInChildren<UIBlessOptionShop>();
        return shop;
    }
    // Choices are scene objects named by their row number. Switching the toggle on makes the
    // choice as a tap would. A missing choice fails the test but returns from this helper only.
    void Choose(int32_t row) const {
        const Ref<SceneObject> choice = shop->Object()->FindDescendant(FormatValue(row));
        ASSERT_TRUE(choice);
        choice->GetComponent<Toggle>()->SetIsOn(true);
    }
    static void AnswerBuy(const Shared<Struct::_BLESS_DATA>& bless, int32_t code = 1) {
        const auto reply = MakeShared<_PACKET_RESPONSE_GROWTH_BLESS_OPTION_BUY>();
        reply->nReturnCode = code;
        reply->BlessData = bless;
        Network::Packets().RunEvent(reply->nID, reply);
    }
    bool CanBuy() const {
        return shop->Object()->FindDescendant("buttonBuy")->GetComponent<::Button>()->Interactable();
    }

    Ref<UIBlessOptionShop> shop;
};

TEST_F(UIBlessOptionShopTest, APricedChoiceFollowsTheGroupsLastRateAndEveryLockedLineSellsNothing) {
    Enter(20, {{}, {}});
    OpenShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->TotalCost(), 0) << "nothing chosen";
    Choose(kAttackRow);
    // Five abilities × 2 lines × 10, over the last row's grade-5 chance of 700 in 10000, for two unlocked lines.
    const int64_t twoLines = static_cast<int64_t>(std::trunc(1.2f * static_cast<float>(1428)));
    // The base is 5 × 2 × 10 = 100, and 100 over 0.07 is 1428.57, cut to 1428. Times 1.2 for two
    // unlocked lines that is 1713.6, cut to 1713.
    EXPECT_EQ(shop->TotalCost(), twoLines);
    Choose(kHealthRow);
    EXPECT_EQ(shop->TotalCost(), twoLines) << "another ability of the group costs the same";

    shop->OnGradeChanged(6);
    EXPECT_EQ(shop->SelectGroup(), 0) << "a new grade clears the choice";
    EXPECT_EQ(shop->TotalCost(), 0);

    // The grade goes back to 5 so that a price exists again. The cost of 0 that follows therefore
    // comes from the two locks and not from the grade.
    shop->OnGradeChanged(5);
    for (int32_t i = 0; i < 2; ++i)
        Bless()->RandomAbility[i]->nLock = 1;
    Choose(kAttackRow);
    EXPECT_EQ(shop->TotalCost(), 0) << "every open line is locked";
    server.Drop("GROWTH_BLESS_OPTION_BUY");
    shop->OnBuy();
    StepFrames(3);
    EXPECT_TRUE(MessageBox::Inst()->MessageList().empty()) << "it points at the lines instead";
    EXPECT_EQ(server.Count("GROWTH_BLESS_OPTION_BUY"), 0);
}

TEST_F(UIBlessOptionShopTest, ALockHeldBackTakesBackOnlyItsOwnLine) {
    Enter(20, {{}, {}});
    server.Drop("GROWTH_BLESS_OPTION_LOCK", 2);
    OpenShop();
    shop->Widgets()[1].button->click();
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_LOCK", 1));
    shop->Widgets()[0].button->click();
    StepFrames(3);
    EXPECT_EQ(server.Count("GROWTH_BLESS_OPTION_LOCK"), 1);
    EXPECT_FALSE(shop->Widgets()[0].toggle->IsOn());
    EXPECT_TRUE(shop->Widgets()[1].toggle->IsOn()) << "the lock on its way still shows";
}

TEST_F(UIBlessOptionShopTest, AGradeWithoutARateSellsNothing) {
    Enter(20, {{}, {}});
    // Row 105 is the last of the group, whose rate sets the price of the whole group. Cut to four
    // entries it has none for grade 5, so the attack choice loses its price although its own row
    // is untouched. The edit comes after Enter, which loads the tables, and before the shop reads
    // them.
    const auto last = TableManager::instance().mTableRandomAbility.Find(105);
    ASSERT_TRUE(last);
    last->dwabilityrate = SharedList<int32_t>(std::vector<int32_t>{3000, 2500, 2000, 1400});
    last->dwabilitycount = SharedList<int32_t>(std::vector<int32_t>{1, 2, 3, 4});
    OpenShop();
    EXPECT_TRUE(shop->Object()->FindDescendant("105")) << "listed, with no value at the grade";
    Choose(kAttackRow);
    EXPECT_EQ(shop->TotalCost(), 0) << "the last row has no rate at grade 5";
    EXPECT_FALSE(CanBuy());
}

TEST_F(UIBlessOptionShopTest, AnOptionAlreadyThereIsRefusedAndAPurchaseLocksEveryLineOfTheFreshRecord) {
    Enter(20, {{.group = kHealthRow, .grade = 5}, {}});
    server.Drop("GROWTH_BLESS_OPTION_BUY", 2);
    server.Drop("GROWTH_BLESS_OPTION_LOCK", 2);
    OpenShop();
    Choose(kHealthRow);
    shop->OnBuy();
    ASSERT_FALSE(MessageBox::Inst()->MessageList().empty());
    AnswerPopup(true);
    StepFrames(3);
    EXPECT_EQ(server.Count("GROWTH_BLESS_OPTION_BUY"), 0) << "line 0 has it at grade 5 already";

    // The second line is empty before the purchase.
    Bless()->RandomAbility[0]->nLock = 1;
    Bless()->RandomAbility[1] = MakeShared<Struct::_RANDOM_ABILITY>();
    shop->UpdateCost();
    Choose(kAttackRow);
    shop->OnBuy();
    AnswerPopup(true);
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_BUY", 1));
    EXPECT_EQ(Sent("GROWTH_BLESS_OPTION_BUY", "nSlots").back(), "[1,0,0,0,0]");
    EXPECT_FALSE(CanBuy()) << "one purchase at a time";
    AnswerBuy(Written({{.group = kHealthRow, .grade = 5, .lock = 1}, {.group = kAttackRow, .grade = 5}}));
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_LOCK", 1));
    EXPECT_EQ(Sent("GROWTH_BLESS_OPTION_LOCK", "nSlots").back(), "[1,1,0,0,0]") << "the bought line too";
    EXPECT_FALSE(CanBuy());
    AnswerLock(Written({{.group = kHealthRow, .grade = 5, .lock = 1}, {.group = kAttackRow, .grade = 5, .lock = 1}}));
    EXPECT_TRUE(CanBuy());
}

TEST_F(UIBlessOptionShopTest, TheOptionWindowBackBeforeTheLocksOfAPurchaseShowsThemWhenTheyCome) {
    Enter(20, {{}, {}});
    server.Drop("GROWTH_BLESS_OPTION_BUY", 2);
    server.Drop("GROWTH_BLESS_OPTION_LOCK", 2);
    OpenShop();
    Choose(kAttackRow);
    shop->OnBuy();
    AnswerPopup(true);
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_BUY", 1));
    const auto bought = Written({{.group = kAttackRow, .grade = 5}, {.group = kAttackRow, .grade = 5}});
    AnswerBuy(bought);
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_LOCK", 1));
    // Closes the shop between the purchase reply and the lock reply, so the option window takes
    // over while the locks are still on their way. It first shows the record as it stands and must
    // take in the lock reply when it comes.
    shop->OnClose();
    ASSERT_TRUE(window->IsOpened());
    EXPECT_EQ(window->Widgets()[1].nLock, 0) << "not locked in the record yet";
    AnswerLock(Written({{.group = kAttackRow, .grade = 5, .lock = 1}, {.group = kAttackRow, .grade = 5, .lock = 1}}));
    for (size_t line = 0; line < 2; ++line) {
        EXPECT_EQ(window->Widgets()[line].nLock, 1) << line;
        EXPECT_TRUE(window->Widgets()[line].toggle->IsOn()) << line;
    }
}

TEST_F(UIBlessOptionShopTest, ARefusedPurchaseKeepsTheButtonOffAndClosingRereadsAndReopensTheLines) {
    Enter(20, {{}, {}});
    // Here the server does answer, with a refusal, so the reply takes its real way through the
    // network.
    server.Refuse("GROWTH_BLESS_OPTION_BUY", -6);
    OpenShop();
    Choose(kAttackRow);
    shop->OnBuy();
    AnswerPopup(true);
    ASSERT_TRUE(AwaitCount("GROWTH_BLESS_OPTION_BUY", 1));
    // The count above shows only that the request arrived. Waiting until none is outstanding makes
    // sure the refusal has been handled before the button is checked.
    ASSERT_TRUE(
        AwaitServer([] { return !Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_GROWTH_BLESS_OPTION_BUY>(); }));
    EXPECT_FALSE(CanBuy());
    // Changed behind the window's back, so grade 4 can show only if closing the shop makes the
    // window read the record again.
    Bless()->RandomAbility[0]->nGrade = Enum::eITEMGRADE{4};
    shop->OnClose();
    EXPECT_TRUE(AwaitCount("PC_INFO", 1));
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(window->Widgets()[0].nGrade, 4) << "the option window shows the lines anew";
}

} // namespace
