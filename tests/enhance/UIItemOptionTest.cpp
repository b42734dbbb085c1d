/*
 * Checks the window that rerolls, locks and buys the options of a weapon or conjurant, along with
 * its automatic reroll and its shop. The test server drops the option requests, so a test waits
 * until a request has arrived and then runs a reply of its own making through the packet manager.
 * What the window shows next comes from the record in an accepted reply, or from the player's old
 * record after a refusal. Some state is static, such as the flag of a reroll in flight and the
 * latency log, and so outlives a single window.
 */
#include "enhance/options/UIItemOption.h"

#include "devtools/record/PingGraph.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/options/OptionFamily.h"
#include "enhance/options/UIItemOptionAuto.h"
#include "enhance/options/UIItemOptionShop.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/CompanionData.h"
#include "support/Frames.h"
#include "support/Items.h"
#include "support/OptionWindows.h"
#include "support/SamplePlayer.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

using namespace SampleItems;
using namespace OptionRows;
using namespace Zelqor;
using Packet::_PACKET_RESPONSE_ITEM_OPTION_LOCK;
using Packet::_PACKET_RESPONSE_OPTION_CHANGE;

namespace {

/// A weapon of the first grade with options: four lines, opened by enchant and expansion, rerolled for 30 stones.
constexpr int32_t kOptionSword = 10021;
constexpr int64_t kRerollCost = 30;
/// An ability that no row of the tables describes.
constexpr int32_t kUnknownAbility = 999999;

/// The option window of the inventory over a weapon. The server keeps every option request to itself; the tests
/// answer in its place.
class UIItemOptionTest : public OptionWindowTest {
protected:
    // The order matters: the player's data is fetched after entering the game, the requests are
    // set to be dropped before a window can send one, and the window under test is taken once the
    // inventory has loaded.
    UIItemOptionTest() {
        LoadSampleTables();
        EnterGame("rich");
        UGUIManager::LoadManager();
        StepFrames(2);
        player = GameData::Inst()->UserData();
        player->llPoint.TrySet(Enum::OPTION_SMITHING_STONE, 1000);
        for (const char* request : {"OPTION_CHANGE", "ITEM_OPTION_LOCK", "OPTION_BUY"})
            server.Drop(request, 1000);
        // The bag's load writes the weapon that the tests write over; it comes late here, as on a busy machine, so
        // that the tests begin only once it is in.
        server.Delay("INVENTORY_INFO", 0.05);
        const auto inventory = UGUIManager::Open<InterInventory>();
        // A constructor cannot use gtest's fatal assertions, which return from the function, so a
        // failed load is thrown.
        if (!AwaitReplies())
            throw std::runtime_error("the inventory's load went unanswered");
        StepFrames(2);
        window = inventory->uiItemInfo->itemInfoEquip->uiItemOption();
        PingGraph::Reset();
    }
    // The flag is static; left on, it would make the graph show up in the tests that follow.
    ~UIItemOptionTest() override { PingGraph::bLog = false; }

    // Builds a record without giving it to the player, so it also serves as the server's answer.
    // The enchant is fixed at 200, which leaves the expansion level to decide how many lines are
    // open.
    static Item Sword(std::vector<LineOf> lines, int32_t opened = 4) {
        Item sword = Make({.nItemID = kOptionSword, .nEnchant = 200, .nExpansionLevel = opened});
        sword->RandomAbility = Lines(lines);
        sword->Safety();
        return sword;
    }
    /// Owns the sword and opens the window on it.
    Item Open(const std::vector<LineOf>& lines, int32_t opened = 4) {
        const Item sword = Sword(lines, opened);
        // An older copy of the sword goes first: lookups by item id must find this record and no
        // other.
        player->ItemData.RemoveIf([](const Item& item) { return item->nItemID == kOptionSword; });
        player->ItemData.Add(sword);
        window->OnOpen(kOptionSword);
        StepFrames();
        return sword;
    }

    /// The lock arrays of the lock requests sent so far.
    std::vector<std::string> LocksSent() const {
        std::vector<std::string> sent;
        for (const std::string& body : server.Bodies("ITEM_OPTION_LOCK")) {
            const size_t start = body.find("\"nSlots\":");
            // The key with its colon is 9 characters long, so the copy starts at the opening
            // bracket. Its length counts the closing one: for a key at 0 and the array [0,1,0,0,0]
            // that bracket is at 19, and 19 - 0 - 8 = 11 characters. A body without the key adds
            // an empty string, which keeps one entry per request.
            sent.push_back(start == std::string::npos ? "" : body.substr(start + 9, body.find(']', start) - start - 8));
        }
        return sent;
    }
    int ChangesSent() const { return server.Count("OPTION_CHANGE"); }

    /// Answers the lock in flight with the record as the server would write it.
    static void AnswerLock(const Item& record, int32_t code = 1) {
        // The reply is handled before RunEvent returns, so tests may check the widgets without
        // stepping a frame. The tests send a refusal with a null record and a negative code.
        const auto reply = MakeShared<_PACKET_RESPONSE_ITEM_OPTION_LOCK>();
        reply->nReturnCode = code;
        reply->ItemData = record;
        Network::Packets().RunEvent(reply->nID, reply);
    }
    static void AnswerChange(const Item& record, int32_t code = 1) {
        const auto reply = MakeShared<_PACKET_RESPONSE_OPTION_CHANGE>();
        reply->nReturnCode = code;
        reply->ItemData = record;
        reply->OPTION_SMITHING_STONE = 1000;
        Network::Packets().RunEvent(reply->nID, reply);
    }

    bool RerollEnabled() const { return Button("buttonReroll")->Interactable(); }
    // Inside this class the name Button means this method, so the widget type needs the leading
    // colons.
    Ref<::Button> Button(std::string_view name) const { return ButtonOf(window, name); }

    Shared<Struct::_USER_DATA> player;
    Ref<UIItemOption> window;
};

TEST_F(UIItemOptionTest, TheRerollCostsOnceMoreForEveryLockedOpenedLineAndNeedsAnUnlockedOne) {
    struct Case {
        const char* what;
        std::vector<LineOf> lines;
        int32_t opened;
        int64_t stones;
        int64_t cost;
        bool usable;
    };
    // The cost is 30 for the reroll plus 30 for each locked line among the opened ones: two locks
    // give 90, while with 3 lines opened a lock on the fourth is not counted and the cost is 60.
    // The two cases with a million stones show that money does not help when no opened line is
    // free.
    const std::vector<Case> cases{
        {"nothing locked", {{}, {}, {}, {}}, 4, 1000, kRerollCost, true},
        {"two of four locked", {{.lock = 1}, {}, {.lock = 1}, {}}, 4, 1000, 3 * kRerollCost, true},
        {"a lock past the opened lines", {{.lock = 1}, {}, {}, {.lock = 1}}, 3, 1000, 2 * kRerollCost, true},
        {"too poor", {{}, {}, {}, {}}, 4, kRerollCost - 1, kRerollCost, false},
        {"every opened line locked", {{.lock = 1}, {.lock = 1}, {}, {}}, 2, 1000000, 3 * kRerollCost, false},
        {"no opened line", {}, 0, 1000000, kRerollCost, false},
    };
    for (const Case& each : cases) {
        player->llPoint.TrySet(Enum::OPTION_SMITHING_STONE, each.stones);
        Open(each.lines, each.opened);
        EXPECT_EQ(RerollEnabled(), each.usable) << each.what;
        EXPECT_EQ(Button("buttonAuto")->Interactable(), each.usable) << each.what;
        EXPECT_EQ(Button("buttonShop")->Interactable(), each.usable) << each.what;
        const std::string cost = window->Object()->FindDescendant("textAutoCost")->GetComponent<Text>()->GetText();
        EXPECT_NE(cost.find(Format("/ {0}", each.cost)), std::string::npos) << each.what << ": " << cost;
    }
}

TEST_F(UIItemOptionTest, ALineWhoseAbilityHasNoRowGetsNoWidgetAndTheOthersKeepTheirs) {
    const Item sword = Sword({{}, {.group = kHealthRow, .grade = 5}, {}, {}});
    // Overwritten after the record is built, so that the line is filled but points to no row.
    sword->RandomAbility[0]->nGroup = 0;
    sword->RandomAbility[0]->nIndex = kUnknownAbility;
    player->ItemData.RemoveIf([](const Item& item) { return item->nItemID == kOptionSword; });
    player->ItemData.Add(sword);
    window->OnOpen(kOptionSword);
    StepFrames();

    EXPECT_FALSE(window->Widgets()[0].abilityValue) << "no line to bind, grade or listen to";
    ASSERT_TRUE(window->Widgets()[1].abilityValue);
    EXPECT_EQ(window->Widgets()[1].abilityValue->textGrade->GetText(), GameData::GetGradeName(5));

    window->Widgets()[1].button->click();
    ASSERT_TRUE(AwaitCount("ITEM_OPTION_LOCK", 1));
    EXPECT_EQ(LocksSent().back(), "[0,1,0,0,0]");
}

TEST_F(UIItemOptionTest, ALockWaitsForItsAnswerAndARefusalPutsTheToggleBack) {
    const Item sword = Open({{}, {}, {}, {}});
    window->OnChangedLock2();
    EXPECT_TRUE(window->Widgets()[2].toggle->IsOn()) << "shown at once";
    // A lock is already in flight, so this second one is neither sent nor shown.
    window->OnChangedLock0();
    EXPECT_FALSE(window->Widgets()[0].toggle->IsOn()) << "a tap that sends nothing changes no line";
    ASSERT_TRUE(AwaitCount("ITEM_OPTION_LOCK", 1));
    StepFrames(5);
    EXPECT_EQ(LocksSent(), std::vector<std::string>{"[0,0,1,0,0]"});

    AnswerLock(nullptr, -1);
    EXPECT_FALSE(window->Widgets()[2].toggle->IsOn()) << "the record is unchanged";
}

TEST_F(UIItemOptionTest, ARerollByHandAsksOnlyWhenAnUnlockedLineReachedTheStopGrade) {
    Open({{.grade = 5, .lock = 1}, {.grade = 4}, {}, {}});
    window->OnButton();
    ASSERT_TRUE(AwaitCount("OPTION_CHANGE", 1)) << "a locked line of the grade asks nothing";
    // Now an unlocked line has reached grade 6, which turns the next reroll into a question.
    AnswerChange(Sword({{.grade = 5, .lock = 1}, {.grade = 6}, {}, {}}));

    window->OnButton();
    StepFrames(3);
    EXPECT_EQ(ChangesSent(), 1);
    ASSERT_FALSE(MessageBox::Inst()->MessageList().empty());
    AnswerPopup(false);
    StepFrames(3);
    EXPECT_EQ(ChangesSent(), 1) << "cancelled";

    // The stop grade halts at either end: three steps up reach the highest, three down the lowest,
    // without wrapping round.
    for (int i = 0; i < 3; ++i)
        window->OnNext();
    EXPECT_EQ(window->StopGrade(), UIItemOption::kHighestStopGrade);
    for (int i = 0; i < 3; ++i)
        window->OnPre();
    EXPECT_EQ(window->StopGrade(), UIItemOption::kLowestStopGrade);

    // The stop grade is now the lowest, and the unlocked grade 6 line still asks; consent sends
    // what the cancelled question held back.
    window->OnButton();
    AnswerPopup(true);
    ASSERT_TRUE(AwaitCount("OPTION_CHANGE", 2));
}

TEST_F(UIItemOptionTest, AFailedRerollRedrawsNothingAndASecondWaitsForTheFirst) {
    Open({{.grade = 2}, {}, {}, {}});
    window->OnButton();
    // Called with the first request still open; the count of 1 below shows that it sends nothing.
    window->OnButton();
    ASSERT_TRUE(AwaitCount("OPTION_CHANGE", 1));
    StepFrames(5);
    EXPECT_EQ(ChangesSent(), 1);

    const std::string before = window->Widgets()[0].abilityValue->textGrade->GetText();
    // The refused reply carries a grade 6 line: if its record were used, the text would change
    // from grade 2.
    AnswerChange(Sword({{.grade = 6}, {}, {}, {}}), -1);
    EXPECT_EQ(window->Widgets()[0].abilityValue->textGrade->GetText(), before);
    // The flag has to fall on a refusal as well, or no further reroll could go out.
    EXPECT_FALSE(UIItemOption::bSendOptionChange);
}

TEST_F(UIItemOptionTest, WithTheLatencyLogOnTheGraphShowsEachRerollsRoundTrip) {
    Open({{.grade = 2}, {}, {}, {}});
    // The graph is hidden at this point, and a search of active objects would miss it.
    const Ref<PingGraph> graph = window->Object()->GetComponentInChildren<PingGraph>(Inactive::Include);
    ASSERT_TRUE(graph);
    EXPECT_FALSE(graph->Object()->ActiveSelf()) << "hidden while the log is off";
    window->OnButton();
    ASSERT_TRUE(AwaitCount("OPTION_CHANGE", 1));
    AnswerChange(Sword({{.grade = 2}, {}, {}, {}}));
    EXPECT_EQ(PingGraph::Count(), 0);

    PingGraph::bLog = true;
    // The window is opened again so that it takes up the changed flag.
    Open({{.grade = 2}, {}, {}, {}});
    ASSERT_TRUE(graph->Object()->ActiveSelf());
    window->OnButton();
    EXPECT_TRUE(PingGraph::Sending());
    ASSERT_TRUE(AwaitCount("OPTION_CHANGE", 2));
    StepSeconds(0.3);
    // A refusal is a round trip too.
    AnswerChange(Sword({{.grade = 2}, {}, {}, {}}), -1);
    EXPECT_FALSE(PingGraph::Sending());
    EXPECT_EQ(PingGraph::Count(), 1);
    // The first round trip stands at index 1. The limit is a little under the 0.3 seconds stepped,
    // which leaves room for rounding.
    EXPECT_GT(PingGraph::Pings()[1], 0.29f);
    StepFrames();
    EXPECT_EQ(window->Object()->FindDescendant("textMinMax")->GetComponent<Text>()->GetText().substr(0, 1), "0");
}

/// The automatic reroll with the all-slots switch on, over a sword whose first line already qualifies.
class AutoRerollTest : public UIItemOptionTest {
protected:
    // Goes the player's way: the first call opens the settings, the switch is set there and the
    // second call starts the series. The window must already be open on a sword.
    void Start(bool allSlots) {
        window->OnButtonAuto();
        StepFrames();
        const Ref<UIItemOptionAuto> settings = window->Object()->GetComponentInChildren<UIItemOptionAuto>();
        ASSERT_TRUE(settings);
        window->Object()->FindDescendant("toggleAllSlot")->GetComponent<Toggle>()->SetIsOn(allSlots);
        settings->OnButtonAuto();
    }
};

TEST_F(AutoRerollTest, ALineFoundIsLockedOnceAndTheNextPassWaitsForThatLock) {
    Open({{.grade = 4}, {.grade = 2}}, 2);
    Start(/*allSlots=*/true);
    ASSERT_TRUE(window->IsAutoOptionChange());
    ASSERT_TRUE(AwaitCount("OPTION_CHANGE", 1));
    AnswerChange(Sword({{.grade = 5}, {.grade = 2}}, 2));

    ASSERT_TRUE(AwaitCount("ITEM_OPTION_LOCK", 1));
    // However late the lock's answer, no pass runs meanwhile: none could unlock the line again.
    StepSeconds(4);
    EXPECT_EQ(LocksSent(), std::vector<std::string>{"[1,0,0,0,0]"});
    EXPECT_TRUE(window->Widgets()[0].toggle->IsOn()) << "no pass has flipped it back";
    EXPECT_EQ(ChangesSent(), 1);

    const Item locked = Sword({{.grade = 5, .lock = 1}, {.grade = 2}}, 2);
    AnswerLock(locked);
    ASSERT_TRUE(AwaitCount("OPTION_CHANGE", 2)) << "the next pass follows the answer";
    // The second line now reaches grade 6. The lock request that follows carries both locks, since
    // the array states the whole lock set and not a change to it.
    AnswerChange(Sword({{.grade = 5, .lock = 1}, {.grade = 6}}, 2));
    ASSERT_TRUE(AwaitCount("ITEM_OPTION_LOCK", 2));
    EXPECT_EQ(LocksSent().back(), "[1,1,0,0,0]") << "the first line stays locked";

    // With both opened lines locked there is nothing left to reroll, so the series ends by itself.
    AnswerLock(Sword({{.grade = 5, .lock = 1}, {.grade = 6, .lock = 1}}, 2));
    EXPECT_TRUE(AwaitServer([&] { return !window->IsAutoOptionChange(); })) << "every opened line is locked";
    EXPECT_EQ(ChangesSent(), 2);
}

TEST_F(AutoRerollTest, ARefusedLockEndsTheSeries) {
    Open({{.grade = 4}, {.grade = 2}}, 2);
    Start(/*allSlots=*/true);
    ASSERT_TRUE(AwaitCount("OPTION_CHANGE", 1));
    AnswerChange(Sword({{.grade = 5}, {.grade = 2}}, 2));
    ASSERT_TRUE(AwaitCount("ITEM_OPTION_LOCK", 1));
    AnswerLock(nullptr, -1);
    EXPECT_TRUE(AwaitServer([&] { return !window->IsAutoOptionChange(); }));
    StepSeconds(2);
    EXPECT_EQ(ChangesSent(), 1);
    EXPECT_FALSE(window->Widgets()[0].toggle->IsOn());
}

TEST_F(AutoRerollTest, AQualifyingLineAtTheStartSendsNothingAndHidingTheWindowEndsASeries) {
    // Grade 6 already satisfies the search and one line is enough with the switch off, so nothing
    // is rerolled.
    Open({{.grade = 6}, {.grade = 2}}, 2);
    Start(/*allSlots=*/false);
    StepFrames(3);
    EXPECT_FALSE(window->IsAutoOptionChange());
    EXPECT_EQ(ChangesSent(), 0);

    Open({{.grade = 2}, {.grade = 2}}, 2);
    Start(/*allSlots=*/false);
    ASSERT_TRUE(AwaitCount("OPTION_CHANGE", 1));
    // Closed with the request unanswered. Both flags must fall here, since no reply will come to
    // clear them and the static one would hold back the next window's rerolls.
    window->OnClose();
    EXPECT_FALSE(window->IsAutoOptionChange());
    EXPECT_FALSE(UIItemOption::bSendOptionChange);
}

TEST_F(UIItemOptionTest, TheSettingsTakeFourAbilitiesAtMostAndKeepThemForTheSameGroupOnly) {
    Open({{}, {}, {}, {}});
    window->OnButtonAuto();
    StepFrames();
    const Ref<UIItemOptionAuto> settings = window->Object()->GetComponentInChildren<UIItemOptionAuto>();
    ASSERT_TRUE(settings && settings->Object()->ActiveInHierarchy());
    // Toggles are found by their row number as object name; a row that is not shown gives an empty
    // reference.
    const auto toggle = [&](int32_t row) {
        const Ref<SceneObject> shown = settings->Object()->FindDescendant(FormatValue(row));
        return shown ? shown->GetComponent<Toggle>() : Ref<Toggle>();
    };
    const auto count = [&] { return settings->Object()->FindDescendant("textCount")->GetComponent<Text>()->GetText(); };
    for (int32_t row = kAttackRow; row < kAttackRow + 5; ++row) {
        ASSERT_TRUE(toggle(row)) << row;
        toggle(row)->SetIsOn(true);
    }
    EXPECT_FALSE(toggle(kAttackRow + 4)->IsOn()) << "a fifth goes straight back off";
    std::vector<int32_t> abilities;
    // The choice holds ability indices, not row numbers, so the expected values are read from the
    // rows.
    for (int32_t row = kAttackRow; row < kAttackRow + 4; ++row)
        abilities.push_back(TableManager::instance().mTableRandomAbility.Find(row)->dwabilityIndex);
    EXPECT_EQ(std::vector<int32_t>(settings->Chosen().begin(), settings->Chosen().end()), abilities)
        << "in the order chosen";
    EXPECT_EQ(count(), "4 / 4 chosen");

    // Leaves 3 of the 4 chosen, which together with the grade must survive closing and reopening.
    toggle(kHealthRow)->SetIsOn(false);
    settings->Object()->FindDescendant("grade6")->GetComponent<Toggle>()->SetIsOn(true);
    settings->OnClose();
    window->OnButtonAuto();
    StepFrames();
    EXPECT_EQ(settings->Chosen().Count(), 3) << "the same group keeps what was chosen";
    EXPECT_EQ(settings->Grade(), 6);
    EXPECT_TRUE(toggle(kAttackRow)->IsOn());
    EXPECT_EQ(count(), "3 / 4 chosen");

    constexpr int32_t kCardGroup = 2;
    settings->OnOpen(kCardGroup, Enum::OPTION_SMITHING_STONE, kRerollCost);
    StepFrames();
    EXPECT_EQ(settings->Chosen().Count(), 0) << "another group starts from none";
    EXPECT_FALSE(toggle(kAttackRow)) << "nor shows the toggles of the last";
    EXPECT_EQ(count(), "0 / 4 chosen");
}

TEST(OptionShopPrice, GrowsWithTheGroupTheLinesAndTheRarityAndIsNothingWithoutARate) {
    struct Case {
        int32_t abilities, opened, locked, costValue, rate;
        int64_t price;
    };
    // The first two cases both have 3 unlocked lines and 40 as abilities times opened lines (10 *
    // 4 and 8 * 5), so their prices differ by cost over rate: 100 / 500 against 250 / 300. That is
    // 112000 * 25 / 6 = 466666.67, cut to 466666. With all opened lines locked, or a rate of 0 or
    // below, the price is 0.
    for (const Case& each : std::vector<Case>{
             {10, 4, 1, 100, 500, 112000},
             {8, 5, 2, 250, 300, 466666},
             {10, 4, 4, 100, 500, 0},
             {10, 4, 0, 100, 0, 0},
             {10, 4, 0, 100, -5, 0},
         })
        EXPECT_EQ(UIItemOptionShop::Price(each.abilities, each.opened, each.locked, each.costValue, each.rate),
                  each.price)
            << each.abilities << " " << each.opened << " " << each.locked << " " << each.rate;
}

TEST_F(UIItemOptionTest, APurchaseLocksEveryLineThatTheFreshRecordHoldsAnOptionOn) {
    player->llPoint.TrySet(Enum::OPTION_SMITHING_STONE, 1000000);
    Open({{.grade = 3, .lock = 1}, {.group = 0}, {.grade = 2}}, 3);
    window->OnButtonShop();
    StepFrames();
    const Ref<UIItemOptionShop> shop = window->Object()->GetComponentInChildren<UIItemOptionShop>();
    ASSERT_TRUE(shop && shop->Object()->ActiveInHierarchy());
    shop->Object()->FindDescendant(FormatValue(kHealthRow))->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(shop->SelectGroup(), kHealthRow);
    EXPECT_GT(shop->TotalCost(), 0);

    shop->OnBuy();
    AnswerPopup(true);
    ASSERT_TRUE(AwaitCount("OPTION_BUY", 1));
    EXPECT_FALSE(Button("buttonBuy")->Interactable()) << "until the purchase is answered";

    const auto reply = MakeShared<Packet::_PACKET_RESPONSE_OPTION_BUY>();
    reply->nReturnCode = 1;
    // All three lines hold an option now, yet the record has just the first one locked. The
    // missing locks are what the client must ask for next.
    reply->ItemData = Sword({{.group = kHealthRow, .grade = 5, .lock = 1},
                             {.group = kHealthRow, .grade = 5},
                             {.group = kHealthRow, .grade = 5}},
                            3);
    reply->llPoint = player->llPoint.Clone();
    Network::Packets().RunEvent(reply->nID, reply);
    ASSERT_TRUE(AwaitCount("ITEM_OPTION_LOCK", 1));
    EXPECT_EQ(LocksSent().back(), "[1,1,1,0,0]") << "the line that was empty before the purchase too";

    AnswerLock(Sword({{.group = kHealthRow, .grade = 5, .lock = 1},
                      {.group = kHealthRow, .grade = 5, .lock = 1},
                      {.group = kHealthRow, .grade = 5, .lock = 1}},
                     3));
    EXPECT_TRUE(Button("buttonBuy")->Interactable());
    EXPECT_EQ(shop->TotalCost(), 0) << "nothing is left to buy on";
}

TEST_F(UIItemOptionTest, TheShopPricesAChoiceOnlyAndSellsNothingAtARateOfNothing) {
    player->llPoint.TrySet(Enum::OPTION_SMITHING_STONE, 1000000);
    Open({{}, {}, {}, {}});
    window->OnButtonShop();
    StepFrames();
    const Ref<UIItemOptionShop> shop = window->Object()->GetComponentInChildren<UIItemOptionShop>();
    ASSERT_TRUE(shop && shop->Object()->ActiveInHierarchy());
    const auto choose = [&](int32_t row) {
        shop->Object()->FindDescendant(FormatValue(row))->GetComponent<Toggle>()->SetIsOn(true);
    };
    EXPECT_EQ(shop->TotalCost(), 0) << "nothing chosen yet";
    choose(kAttackRow);
    const int64_t attack = shop->TotalCost();
    EXPECT_GT(attack, 0);
    choose(kHealthRow);
    EXPECT_EQ(shop->SelectGroup(), kHealthRow);
    EXPECT_EQ(shop->TotalCost(), attack) << "the last row's rate prices every ability of the group";

    // The group's last row has no chance at the highest grade.
    const auto last = TableManager::instance().mTableRandomAbility.Find(kAttackRow + 4);
    // The rates are copied, changed and put back in the row as a whole. Index 5 is grade 6, one
    // less than the grade.
    auto rates = last->dwabilityrate.Clone();
    rates[5] = 0;
    last->dwabilityrate = rates;
    shop->Object()->FindDescendant("grade6")->GetComponent<Toggle>()->SetIsOn(true);
    StepFrames();
    EXPECT_EQ(shop->Grade(), 6);
    EXPECT_EQ(shop->SelectGroup(), 0) << "a grade rebuilds the choice";
    choose(kHealthRow);
    // The chosen row still has its own rate; the 0 of the group's last row is what makes the price
    // nothing.
    EXPECT_EQ(shop->TotalCost(), 0);
    EXPECT_FALSE(Button("buttonBuy")->Interactable());
}

TEST_F(UIItemOptionTest, AConjurantsPurchaseLocksEveryOpenedLineSinceItsReplyWritesNoRecord) {
    constexpr int32_t kConjurant = 8001;
    const int32_t type = TableManager::instance().mTableItem.Find(kConjurant)->dwEquipItemType;
    // A conjurant's options sit in a record for its type, not for the single item, with two opened
    // lines here: one locked, one empty.
    const auto group = MakeShared<Struct::_BATTLE_CONJURANT_DATA>();
    group->nType = type;
    group->nExpansionLevel = 2;
    group->RandomAbility = Lines({{.lock = 1}, {.group = 0}});
    player->BattleConjurantData = {group};
    player->llPoint.TrySet(Enum::OPTION_SMITHING_STONE, 1000000);
    // A conjurant's purchase and lock are requests of their own, which the fixture does not drop.
    server.Drop("BATTLE_CONJURANT_OPTION_BUY", 10);
    server.Drop("BATTLE_CONJURANT_OPTION_LOCK", 10);

    window->OnOpen(OptionFamily::ConjurantRecord(kConjurant, type));
    StepFrames();
    window->OnButtonShop();
    StepFrames();
    const Ref<UIItemOptionShop> shop = window->Object()->GetComponentInChildren<UIItemOptionShop>();
    ASSERT_TRUE(shop && shop->Object()->ActiveInHierarchy());
    shop->Object()->FindDescendant(FormatValue(kHealthRow))->GetComponent<Toggle>()->SetIsOn(true);
    shop->OnBuy();
    AnswerPopup(true);
    ASSERT_TRUE(AwaitCount("BATTLE_CONJURANT_OPTION_BUY", 1));

    // The reply brings the new balance but no lines, so the client cannot tell from it which ones
    // were filled. It locks both opened lines, the first of which was locked before.
    const auto reply = MakeShared<Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_OPTION_BUY>();
    reply->nReturnCode = 1;
    reply->llPoint = player->llPoint.Clone();
    Network::Packets().RunEvent(reply->nID, reply);
    ASSERT_TRUE(AwaitCount("BATTLE_CONJURANT_OPTION_LOCK", 1));
    const std::string body = server.Bodies("BATTLE_CONJURANT_OPTION_LOCK").back();
    EXPECT_NE(body.find("\"nSlots\":[1,1,0,0,0]"), std::string::npos) << body;
}

} // namespace
