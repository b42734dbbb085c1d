/*
 * Drives the summon store through its panels and checks what it shows, sends and stores. The first
 * suite runs without a server: a fixture records outgoing requests, a test presses a cost button,
 * steps frames so that the request goes out, then delivers a hand-made reply. A summon started on
 * a card carries on in the result panel, which reveals the rewards and keeps its buttons off until
 * the gap after the summon has passed. Timing is therefore part of most checks, and the frames or
 * seconds stepped between two calls matter. The second suite plays the same flows against a local
 * server, where replies arrive on their own and have to be awaited.
 */
#include "app/script/Targets.h"
#include "economy/summon/InterSummon.h"
#include "economy/summon/SummonCost.h"
#include "economy/summon/UISummonRate.h"
#include "economy/summon/UISummonRateBase.h"
#include "economy/summon/UISummonResult.h"
#include "economy/summon/UISummonType.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/FadeGroup.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/panels/InterLoading.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotThin.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/packets/player/SummonPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/Items.h"
#include "support/OnlineTest.h"
#include "support/Replies.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/UITest.h"
#include "ui/popups/InterWait.h"
#include "ui/rules/UICondition.h"

using namespace Replies;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace {

// Ids of summon kinds, as used in the table and as the names of the card objects. They are not
// indexes into the player's records: kind 37 has the index SUMMONTYPE_GUARDIANCARD, and it is the
// index that nSummonExp, nSummonLev and SummonADReward take.
constexpr int32_t kWeapons = 1;
constexpr int32_t kArmour = 2;
constexpr int32_t kRelics = 13;
constexpr int32_t kFigures = 14;
constexpr int32_t kFireSlates = 20;
constexpr int32_t kGuardianCards = 37;
constexpr int32_t kRubyJackpot = 41;
// An item id that is compared with a button's costitem. It shares the number 41 with kRubyJackpot,
// which is a summon kind, so the two must not be swapped even though the compiler would accept it.
constexpr int32_t kWeaponScroll = 41;
constexpr int32_t kWingCard = 310021;
// Values for nMaxZone. At kStoreOpens armour is open while relics are still locked; the badge for
// accessory tickets needs kAccessoriesOpen.
constexpr int32_t kStoreOpens = 100501;
constexpr int32_t kAccessoriesOpen = 102001;

// Ids of replies, not of requests: the request watcher is told which reply a request waits for, so
// counting these ids counts the requests sent.
constexpr int32_t kSummoned = _PACKET_RESPONSE_SUMMON_OPEN::kId;
constexpr int32_t kLevelRewardAsked = _PACKET_RESPONSE_SUMMON_LEVEL_UP_REWARD::kId;
constexpr int32_t kInventoryAsked = _PACKET_RESPONSE_INVENTORY_INFO::kId;
// Guardian cards of two kinds, whose last digits are 1 and 2.
constexpr int32_t kGuardianC = 400021;
constexpr int32_t kGuardianB = 401032;

/// The summon store over the sample tables, without a server: requests are counted as they go out, and the tests
/// answer in its place.
class SummonTest : public UITest {
protected:
    // The message box is a singleton, so whatever an earlier test left in its list is dropped
    // here. The diamonds are plentiful so that a summon paid with them fails for want of points
    // only where a test lowers them.
    SummonTest() {
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
        MessageBox::Inst()->SetEnabled(false);
        MessageBox::Inst()->ClearMessageList();
        Points(DIAMOND, 100000);
    }
    // The watcher set in the constructor holds this fixture's address and would write into a
    // destroyed vector if a request went out later, so an empty one takes its place.
    ~SummonTest() override { Network::Packets().WatchRequests({}); }

    // Writes the player's record directly, which redraws nothing. A card that is already open
    // needs UpdateData() before its price and colour follow.
    void Points(ePOINT point, int64_t amount) const { player->llPoint.TrySet(point, amount); }
    // Steps two frames before handing the store back, since the tests look up cards and press
    // buttons right after this call.
    Ref<InterSummon> Open() {
        const Ref<InterSummon> store = UGUIManager::Open<InterSummon>();
        StepFrames(2);
        return store;
    }
    // Finds a card by its object name, which is the kind's number as text. Cards of tabs that are
    // not open are found as well, so a result does not mean that the card is visible. Gives an
    // empty reference for a kind without a card.
    static Ref<UISummonType> Card(const Ref<InterSummon>& store, int32_t summonType) {
        const Ref<SceneObject> card = store->Object()->FindDescendant(FormatValue(summonType));
        return card ? card->GetComponent<UISummonType>() : Ref<UISummonType>();
    }
    // Lists the kinds in the order of TypeDatas, not in that of the tab lists. That is why the
    // first tab reads 1, 2, 13, 5, 14, 41 here, while listTabs[0] holds 1, 2, 5, 13, 14, 41.
    static std::vector<int32_t> Shown(const Ref<InterSummon>& store) {
        std::vector<int32_t> types;
        for (const auto& [summonType, data] : InterSummon::TypeDatas)
            if (const Ref<UISummonType> card = Card(store, summonType); card && card->Object()->ActiveSelf())
                types.push_back(summonType);
        return types;
    }
    // Counts since the test began or since it last cleared the list. A test that sets its own
    // watcher must do its own counting, as the fixture's list no longer grows.
    int Sent(int32_t replyId) const { return static_cast<int>(std::ranges::count(asked, replyId)); }
    // Empties the message box as it reads, so a second call returns just the messages that came
    // after the first.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& popup : MessageBox::Inst()->MessageList())
            texts.push_back(popup->message);
        MessageBox::Inst()->ClearMessageList();
        return texts;
    }

    /// A reply that gives these items and keeps the player's records as they are.
    Shared<_PACKET_RESPONSE_SUMMON_OPEN> Summoned(std::vector<std::pair<int32_t, int64_t>> gains, int32_t code = 1) {
        // A code above zero stands for a summon that was made; zero and negative codes are
        // refusals. The rewards are added whatever the code, which lets a test show that a refused
        // reply's rewards are ignored.
        const auto reply = Answered<_PACKET_RESPONSE_SUMMON_OPEN>(code);
        for (const auto& [item, count] : gains) {
            auto reward = MakeShared<_REWARD_ITEM>();
            reward->nItemID = item;
            reward->nCount = count;
            reply->RewardItem.Add(reward);
        }
        // Of the player's records only the points are copied, so a delivered reply takes no
        // payment and a long series cannot run dry. Summon experience and video counts are not
        // filled in, and the test about left-out records depends on that.
        reply->llPoint = player->llPoint;
        return reply;
    }
    // Gives every figure a slot id of its own, counting from 1000, so that each one takes up room.
    // With 395 used there is room for five more: a single summon fits and a summon of ten does
    // not.
    void FillFigures(int32_t used) const {
        for (int32_t i = 0; i < used; ++i)
            player->FigureData.Add(SampleItems::Make({.nItemID = 160021, .nCount = 1, .nSlotID = 1000 + i}));
    }
    static std::vector<bool> Visible(const std::vector<Ref<SummonCost>>& costs) {
        std::vector<bool> shown;
        for (const Ref<SummonCost>& cost : costs)
            shown.push_back(cost->Object()->ActiveSelf());
        return shown;
    }
    // Reads whether a button can be pressed, regardless of whether it is shown. The result
    // therefore has an entry for hidden buttons too, such as the last two of the figures.
    static std::vector<bool> Pressable(const std::vector<Ref<SummonCost>>& costs) {
        std::vector<bool> pressable;
        for (const Ref<SummonCost>& cost : costs)
            pressable.push_back(cost->button->Interactable());
        return pressable;
    }
    static std::vector<std::string> Names(const std::vector<Ref<ItemSlotThin>>& slots) {
        std::vector<std::string> names;
        for (const Ref<ItemSlotThin>& slot : slots)
            names.emplace_back(slot->Object()->Name());
        return names;
    }

    // Reply ids in the order in which the requests went out, with repeats kept because Sent()
    // counts them.
    std::vector<int32_t> asked;
};

// A kind that can be paid for in several ways stands in several tabs: weapons (1) are in the first
// three, once for each cost.
TEST_F(SummonTest, TheTableSortsTheKindsIntoTabsByWhatPaysForThem) {
    InterSummon::SetTable();
    const auto& tabs = InterSummon::listTabs;
    EXPECT_EQ(tabs[0], (std::vector<int32_t>{1, 2, 5, 13, 14, 41})) << "diamonds or pick power first";
    EXPECT_EQ(tabs[1], (std::vector<int32_t>{1, 2, 5, 20})) << "a video pays too";
    EXPECT_EQ(tabs[2], (std::vector<int32_t>{1, 2, 5, 13})) << "a scroll second";
    EXPECT_EQ(tabs[3], (std::vector<int32_t>{20, 21, 22, 23, 24, 25, 26}));
    EXPECT_EQ(tabs[5], (std::vector<int32_t>{31, 32, 33}));
    // Total experience needed for each level, not the step from one to the next: 20 reaches level
    // 2, 80 reaches level 3.
    EXPECT_EQ(InterSummon::FindType(kWeapons)->listExp, (std::vector<int32_t>{0, 20, 80, 180, 320}));
    EXPECT_EQ(InterSummon::FindType(kGuardianCards)->index, SUMMONTYPE_GUARDIANCARD);
    EXPECT_EQ(InterSummon::FindType(99), nullptr);
}

TEST_F(SummonTest, RedDotsReadTheirArgumentsAndOutOfRangeRecords) {
    // One badge call and the state it is asked in. The setter runs after the loop has reset the
    // records, so it holds only what differs from that starting state; an empty one leaves it as
    // it is.
    struct Case {
        std::string what;
        Callback<> set;
        bool (*badge)(const BadgeManager::Arguments&);
        BadgeManager::Arguments arguments;
        bool expected;
    };
    // Builds a setter to be run later in the loop, so the value is captured by copy. Index 0 is
    // the record of the weapons, which the badges know as kind 1.
    const auto exp = [this](int32_t value) { return [this, value] { player->nSummonExp.TrySet(0, value); }; };
    const std::vector<Case> cases{
        {"a reached level not claimed", exp(20), &InterSummon::BadgeLevelReward, {"1"}, true},
        {"one threshold below the top", exp(180), &InterSummon::BadgeLevelReward, {"1"}, true},
        {"at the top threshold", exp(320), &InterSummon::BadgeLevelReward, {"1"}, false},
        {"not reached", exp(19), &InterSummon::BadgeLevelReward, {"x", "1"}, false},
        {"records too short",
         [this] { player->nSummonExp = SharedList<int32_t>::Make(); },
         &InterSummon::BadgeLevelReward,
         {"1"},
         false},
        {"today's video", {}, &InterSummon::BadgeADCount, {"14", "1"}, true},
        {"no video for relics", {}, &InterSummon::BadgeADCount, {"13"}, false},
        {"the first point decides",
         [this] { Points(WEAPON_SUMMON_TICKET, 3), player->nMaxZone = kAccessoriesOpen; },
         &InterSummon::BadgeSummonTickets,
         {"35", "30", "31"},
         true},
        {"tickets before the accessories open",
         [this] { Points(WEAPON_SUMMON_TICKET, 3); },
         &InterSummon::BadgeSummonTickets,
         {"30"},
         false},
        {"no point decides",
         [this] { Points(WEAPON_SUMMON_TICKET, 3); },
         &InterSummon::BadgeSummonTickets,
         {"35"},
         false},
        {"pick power left", [this] { player->nMaxRuby = 100; }, &InterSummon::BadgePickPower, {}, true},
        {"the week's jackpots used",
         [this] { player->nMaxRuby = 100, player->nWeeklySummonCount = 10; },
         &InterSummon::BadgePickPower,
         {},
         false},
    };
    // Records are rebuilt for every case because a setter may replace a whole list, as the case
    // with too short records does. The claimed level is 1 throughout, so the level cases differ in
    // experience alone. Points are not reset: tickets given by one case are still held in the
    // next.
    for (const Case& c : cases) {
        player->nSummonExp = SharedList<int32_t>::Make(TOTAL_SUMMONTYPE);
        player->nSummonLev = SharedList<int32_t>(std::vector<int32_t>(TOTAL_SUMMONTYPE, 1));
        player->SummonADReward = SharedList<int32_t>::Make(TOTAL_SUMMONTYPE);
        player->nMaxRuby = player->nGainRuby = player->nWeeklySummonCount = 0;
        player->nMaxZone = kStoreOpens;
        if (c.set)
            c.set();
        EXPECT_EQ(c.badge(c.arguments), c.expected) << c.what;
    }
}

TEST_F(SummonTest, TabsShowTheirCardsPricedByTheirCostAndAnItemOpensItsOwnTab) {
    const Ref<InterSummon> store = Open();
    EXPECT_EQ(Shown(store), (std::vector<int32_t>{1, 2, 13, 5, 14, 41}));
    store->OnTab(2, 1);
    // The same card serves several tabs and its first button takes on the cost of the open one:
    // item 41 in the scroll tab, item 1 again in the diamond tab.
    EXPECT_EQ(Card(store, kWeapons)->summonCost[0]->costitem, kWeaponScroll) << "scrolls are the second cost";
    store->OnTab(1, 0);
    // The third button is the one for the video, so it shows in the video tab and is gone again in
    // the diamond tab.
    EXPECT_TRUE(Card(store, kWeapons)->summonCost[2]->Object()->ActiveSelf());
    store->OnTab(0, 0);
    EXPECT_EQ(Card(store, kWeapons)->summonCost[0]->costitem, 1);
    EXPECT_FALSE(Card(store, kWeapons)->summonCost[2]->Object()->ActiveSelf());
    store->OnClose();
    StepFrames();

    // Opens the existing panel again with an item id. The store was closed and a frame stepped
    // first, so the tab that appears comes from the item and not from the tab used before.
    UGUIManager::GetUI<InterSummon>()->OnOpen(kWingCard);
    StepFrames(2);
    EXPECT_EQ(Shown(UGUIManager::GetUI<InterSummon>()), (std::vector<int32_t>{31, 32, 33})) << "the gold cards' tab";
}

// Sets the records before opening, so that the first drawing already has them. 330 lies above the
// last weapon threshold of 320, which makes the level the top one.
TEST_F(SummonTest, ACardShowsItsLevelItsVideoAndTheWeeklyJackpots) {
    player->nSummonExp.TrySet(SUMMONTYPE_WEAPON, 330);
    player->SummonADReward.TrySet(SUMMONTYPE_WEAPON, 1);
    player->nWeeklySummonCount = 3;
    player->nMaxRuby = 5000;
    const Ref<InterSummon> store = Open();
    const Ref<UISummonType> weapons = Card(store, kWeapons);
    // At the top the experience is shown alone, without a next threshold. Five thresholds give
    // level 4 here, and the row in use is 10004, not the fifth.
    EXPECT_EQ(weapons->textLevel->GetText(), "Lv. 4 MAX");
    EXPECT_EQ(weapons->textExp->GetText(), "330");
    EXPECT_EQ(weapons->tbl->dwID, 10004u) << "the top level counts one below the last row";
    store->OnTab(1, 0);
    EXPECT_TRUE(weapons->goLock->ActiveSelf());
    EXPECT_EQ(weapons->summonCost[2]->textCost->GetText(), "0 left today");

    const Ref<UISummonType> jackpot = Card(store, kRubyJackpot);
    // Three of the week's ten jackpots are made: one more fits, ten more would make thirteen. With
    // all ten made, the single summon goes off as well.
    EXPECT_TRUE(jackpot->summonCost[0]->button->Interactable());
    EXPECT_FALSE(jackpot->summonCost[1]->button->Interactable()) << "ten only with none made this week";
    player->nWeeklySummonCount = 10;
    jackpot->UpdateData();
    EXPECT_FALSE(jackpot->summonCost[0]->button->Interactable());
    EXPECT_EQ(jackpot->textLimit->GetText(), "This week: 10 / 10");
}

// Both refusals happen on the client, which the zero count of requests proves. The first case has
// plenty of diamonds and too little room, the second is a weapon summon with too few diamonds.
// Messages() empties the list in between, so each expectation sees one message.
TEST_F(SummonTest, ACostButtonChecksRoomAndPointsBeforeItSendsAnything) {
    for (int32_t i = 0; i < 395; ++i)
        player->FigureData.Add(SampleItems::Make({.nItemID = 160021, .nCount = 1, .nSlotID = 1000 + i}));
    const Ref<InterSummon> store = Open();
    const Ref<UISummonType> figures = Card(store, kFigures);
    figures->summonCost[1]->OnButton();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your auction storage is full."});
    Points(DIAMOND, 10);
    Card(store, kWeapons)->UpdateData();
    Card(store, kWeapons)->summonCost[0]->OnButton();
    EXPECT_EQ(Messages(), std::vector<std::string>{"You don't have enough materials."});
    EXPECT_EQ(Sent(kSummoned), 0);
    EXPECT_EQ(Card(store, kWeapons)->summonCost[0]->textCost->GetColor(), Color::Red());
}

// The overlay is sampled inside the watcher, at the moment the request goes out; a look after
// OnLevelReward() returned could not tell which came first. The 25 experience reaches level 2,
// since without a level to claim nothing would be sent and the list would stay empty.
TEST_F(SummonTest, TheWaitOverlayIsUpBeforeALevelRewardIsAskedFor) {
    player->nSummonExp.TrySet(SUMMONTYPE_WEAPON, 25);
    const Ref<InterSummon> store = Open();
    const Ref<InterWait> overlay = UGUIManager::GetUI<InterWait>();
    ASSERT_FALSE(overlay->Object()->ActiveSelf());
    std::vector<bool> waiting;
    Network::Packets().WatchRequests([&waiting, overlay](int32_t replyId) {
        if (replyId == kLevelRewardAsked)
            waiting.push_back(overlay->Object()->ActiveSelf());
    });
    Card(store, kWeapons)->OnLevelReward();
    EXPECT_EQ(waiting, std::vector<bool>{true});
}

TEST_F(SummonTest, KindsThatOpenLaterAreLockedOnTheirCards) {
    player->nMaxZone = kStoreOpens;
    const Ref<InterSummon> store = Open();
    const auto lock = [&store](int32_t summonType) {
        return Card(store, summonType)->Object()->FindDescendant("lock")->GetComponent<UICondition>();
    };
    EXPECT_TRUE(lock(kRelics)->IsLocked()) << "relics open with the relics";
    EXPECT_FALSE(lock(kArmour)->IsLocked()) << "armour opens with the store";
    EXPECT_FALSE(lock(kWeapons)->IsLocked()) << "a kind without a condition";
}

TEST_F(SummonTest, OnlyTheRubyJackpotPaysWithPickPower) {
    player->nMaxRuby = 100;
    player->nGainRuby = 0;
    const int32_t pickPower = 7;
    // The jackpot's balance comes from the player's ruby records, while any other kind looks up
    // the point that belongs to the item.
    EXPECT_EQ(SummonCost::Held(kRubyJackpot, pickPower), 100);
    EXPECT_EQ(SummonCost::Held(kWeapons, pickPower), player->llPoint.At(TableHelper::ItemPoint(pickPower)));
    // Guards the check above: if the point balance happened to be 100 too, that check would pass
    // even with pick power wrongly used for weapons.
    EXPECT_NE(SummonCost::Held(kWeapons, pickPower), 100);
}

TEST_F(SummonTest, TheResultPanelShowsTheButtonsThatTheKindAndTheLevelOpen) {
    player->nSummonExp.TrySet(SUMMONTYPE_WEAPON, 330);
    player->nMaxRuby = 5000;
    const Ref<InterSummon> store = Open();
    const Ref<UISummonResult> panel = store->uiSummonResult;
    // Redraws the card before handing it to the panel, because the panel takes its options from
    // the card and the experience may have changed since the last drawing. The result has one
    // entry per button, for summons of 1, 10, 30, 100, 300 and 600.
    const auto openFor = [&](int32_t summonType) {
        Card(store, summonType)->UpdateData();
        panel->SetuiSummonType(Card(store, summonType));
        panel->OnOpen();
        return Visible(panel->summonCosts);
    };
    EXPECT_EQ(openFor(kWeapons), std::vector<bool>(6, true)) << "the top level opens every option";
    EXPECT_TRUE(panel->toggleType[0]->Object()->ActiveSelf()) << "skip";
    EXPECT_EQ(openFor(kRubyJackpot), (std::vector<bool>{true, true, false, false, false, false}));
    // Armour has no experience, so it offers the first three sizes. Opening it after the jackpot,
    // which shows two, also proves that a button hidden for one kind comes back for the next.
    EXPECT_EQ(openFor(kArmour), (std::vector<bool>{true, true, true, false, false, false}))
        << "step 0, after the jackpot";
    EXPECT_FALSE(panel->toggleType[0]->Object()->ActiveSelf());
    // The figures keep their experience under the index SUMMONTYPE_RED_DIAMOND. Even at their top
    // level they stop at 100.
    player->nSummonExp.TrySet(SUMMONTYPE_RED_DIAMOND, 330);
    EXPECT_EQ(openFor(kFigures), (std::vector<bool>{true, true, true, true, false, false})) << "never 300 or 600";
}

// Follows the buttons through one summon: off while the request is under way, off after the reply,
// and on again once the gap of a single summon, one second, has passed. UpdateData() is called in
// between because a redraw checks room and points, and must not turn a button on during the
// series.
TEST_F(SummonTest, ASeriesKeepsItsButtonsOffUntilItEndsAndThenRoomDecides) {
    FillFigures(395);
    const Ref<InterSummon> store = Open();
    const Ref<UISummonResult> panel = store->uiSummonResult;
    panel->SetuiSummonType(Card(store, kFigures));
    panel->OnOpen();
    panel->OnButtonSummon(panel->summonCosts[0]);
    StepFrames(2);
    ASSERT_EQ(Sent(kSummoned), 1);
    panel->UpdateData();
    EXPECT_EQ(Pressable(panel->summonCosts), std::vector<bool>(6, false)) << "a redraw during the series";
    Deliver(Summoned({{160021, 1}}));
    StepFrames(2);
    EXPECT_EQ(Pressable(panel->summonCosts), std::vector<bool>(6, false)) << "the reply's redraw";
    StepSeconds(1.5);
    // With 395 figures stored, a single summon has room and ten have not. The delivered reply puts
    // nothing into the figure list, so the room is the same as before the summon.
    EXPECT_EQ(Pressable(panel->summonCosts), (std::vector<bool>{true, false, false, false, false, false}))
        << "room for five";
}

TEST_F(SummonTest, ARevealShowsASlotAFrameAtMostAndSkipShowsTheRest) {
    const Ref<InterSummon> store = Open();
    const Ref<UISummonResult> panel = store->uiSummonResult;
    Card(store, kWeapons)->summonCost[1]->OnButton();
    StepFrames(2);
    ASSERT_EQ(Sent(kSummoned), 1);
    std::vector<std::pair<int32_t, int64_t>> gains;
    for (int32_t i = 0; i < 10; ++i)
        gains.emplace_back(10001 + i, 1);
    Deliver(Summoned(gains));
    StepFrames();
    ASSERT_EQ(panel->items.size(), 10u);
    // Counts the slots that are fully faded in. A slot still fading is not counted, so this number
    // may lag behind the panel's index.
    const auto revealed = [&panel] {
        return static_cast<int>(std::ranges::count_if(
            panel->items, [](const Ref<ItemSlotThin>& slot) { return slot->group->Alpha() == 1; }));
    };
    EXPECT_LE(revealed(), 1);
    // The index must advance by exactly one each frame, while the count of visible slots may grow
    // by one at most, as a slot takes time to fade in.
    for (int frame = 0, before = revealed(); frame < 4; ++frame) {
        const int32_t next = panel->index;
        StepFrames();
        EXPECT_LE(revealed() - before, 1) << "frame " << frame;
        EXPECT_EQ(panel->index, next + 1) << "a slot every 0.02 s, which is a frame here; frame " << frame;
        before = revealed();
    }
    EXPECT_LT(revealed(), 10);
    // Skip takes effect at once, without a frame in between, on a reveal that is already running.
    panel->OnToggleSkip(true);
    EXPECT_EQ(revealed(), 10);
    StepSeconds(2.5);
    EXPECT_TRUE(panel->summonCosts[0]->button->Interactable()) << "the series is over";
}

TEST_F(SummonTest, AStackOfAKindThatShowsNoCountSaysHowManyItHolds) {
    const Ref<InterSummon> store = Open();
    const Ref<UISummonResult> panel = store->uiSummonResult;
    const auto counts = [&panel] {
        std::vector<std::string> texts;
        for (const Ref<ItemSlotThin>& slot : panel->items)
            texts.push_back(slot->textCount->GetText());
        return texts;
    };
    struct Case {
        int32_t summonType;
        std::vector<std::pair<int32_t, int64_t>> gains;
        std::vector<std::string> counts;
    };
    const Case cases[] = {
        // Figures show no count of their own, however many: a stack says so, one alone says nothing.
        {kFigures, {{160021, 3}, {160021, 1}, {160021, 1200}}, {"×3", "", "×1,200"}},
        // Weapons show their counts as every square does.
        {kWeapons, {{10001, 4}, {10002, 1}}, {"4", "1"}},
    };
    // Requests add up over the cases, so each one compares with the count taken before it. The
    // three seconds at the end outlast the two-second gap of a summon of ten; without them the
    // next press would fall into the old series.
    for (const Case& test : cases) {
        panel->SetuiSummonType(Card(store, test.summonType));
        panel->OnOpen();
        const int before = Sent(kSummoned);
        panel->OnButtonSummon(panel->summonCosts[1]);
        StepFrames(2);
        ASSERT_EQ(Sent(kSummoned), before + 1) << test.summonType;
        Deliver(Summoned(test.gains));
        StepFrames();
        EXPECT_EQ(counts(), test.counts) << test.summonType;
        panel->OnClose();
        StepSeconds(3);
    }
}

TEST_F(SummonTest, ASeriesWaitsTheGapOfItsCountBetweenSummonsAndOneSecondWithSkip) {
    // The gap grows with the size of the summon, from one second for one to three for thirty and
    // more. Slates wait two seconds even for one, and skip brings each of the tested gaps down to
    // one.
    const struct {
        const char* what;
        int32_t summonType;
        size_t button;
        bool skip;
        double gap;
    } cases[] = {
        {"one", kWeapons, 0, false, 1},
        {"ten", kWeapons, 1, false, 2},
        {"thirty", kWeapons, 2, false, 3},
        {"a hundred", kWeapons, 3, false, 3},
        {"one slate", kFireSlates, 0, false, 2},
        {"ten slates", kFireSlates, 1, false, 2},
        {"thirty, skipped", kWeapons, 2, true, 1},
        {"one slate, skipped", kFireSlates, 0, true, 1},
    };
    const Ref<InterSummon> store = Open();
    const Ref<UISummonResult> panel = store->uiSummonResult;
    for (const auto& c : cases) {
        const Ref<UISummonType> card = Card(store, c.summonType);
        card->UpdateData();
        // The price item is read from the card after its redraw. A million is enough for all three
        // summons, and the replies leave the balance as it is.
        Points(static_cast<ePOINT>(TableHelper::ItemPoint(card->costitem())), 1'000'000);
        panel->SetuiSummonType(card);
        panel->OnOpen();
        // The first toggle is skip and the second keeps the series going. Both are set after
        // OnOpen() and before the button is pressed.
        panel->toggleType[0]->SetIsOn(c.skip);
        panel->toggleType[1]->SetIsOn(true);
        // Holds the times for one case. The watcher refers to this local list, so every case has
        // to set a new watcher before it sends anything.
        std::vector<double> sent;
        Network::Packets().WatchRequests([&sent](int32_t replyId) {
            if (replyId == kSummoned)
                sent.push_back(Time::Real());
        });
        panel->OnButtonSummon(panel->summonCosts[c.button]);
        // Every summon is answered at once, so that only the gap holds the next one back.
        for (size_t answered = 0; answered < 3 && StepUntil([&] { return sent.size() > answered; }, 10); ++answered)
            Deliver(Summoned({{10001, 1}}));
        ASSERT_EQ(sent.size(), 3u) << c.what;
        // The tolerance covers a little over two frames of 0.02 s, since a request can go out only
        // on a frame.
        EXPECT_NEAR(sent[1] - sent[0], c.gap, 0.05) << c.what;
        EXPECT_NEAR(sent[2] - sent[1], c.gap, 0.05) << c.what;
        // The series is still running after its third reply. Hiding the panel and stepping a frame
        // keeps a fourth summon from landing among the times of the next case.
        panel->Object()->SetActive(false);
        StepFrames();
    }
}

TEST_F(SummonTest, ARefusedSummonCountsOneFailedRequestShowsNothingAndEndsTheSeries) {
    // UIPlayerInfo keeps its counters by log level; the one after Exception counts failed
    // requests.
    constexpr int32_t kFailedRequests = ToInt(LogLevel::Exception) + 1;
    // Refusals, zero included, raise the failure count by one and leave the series at one request.
    // Code 1 raises nothing and is followed by a second request, because the repeat toggle is on.
    const struct {
        int32_t code;
        int failed;
        int sent;
    } cases[] = {{-457, 1, 1}, {-6, 1, 1}, {0, 1, 1}, {1, 0, 2}};
    const Ref<InterSummon> store = Open();
    const Ref<UISummonResult> panel = store->uiSummonResult;
    for (const auto& c : cases) {
        asked.clear();
        const int32_t failedBefore = UIPlayerInfo::ErrorCount(kFailedRequests);
        panel->SetuiSummonType(Card(store, kWeapons));
        panel->OnOpen();
        panel->toggleType[1]->SetIsOn(true);
        panel->OnButtonSummon(panel->summonCosts[0]);
        StepFrames(2);
        ASSERT_EQ(Sent(kSummoned), 1) << c.code;
        // The reply carries a reward even when it is refused, so an empty panel shows that the
        // code decides and not the list of rewards.
        Deliver(Summoned({{10001, 1}}, c.code));
        StepFrames(2);
        EXPECT_EQ(UIPlayerInfo::ErrorCount(kFailedRequests) - failedBefore, c.failed) << c.code;
        EXPECT_EQ(panel->items.size(), c.code > 0 ? 1u : 0u) << c.code;
        StepSeconds(1.5);
        EXPECT_EQ(Sent(kSummoned), c.sent) << c.code << ": the series goes on only after a summon that was made";
        // Answers the second summon of the successful case, so that no request is left waiting
        // when the panel is hidden.
        if (Sent(kSummoned) > 1)
            Deliver(Summoned({{10001, 1}}));
        panel->Object()->SetActive(false);
        StepFrames();
    }
}

TEST_F(SummonTest, ASummonAskedForWhileAStageLoadsStaysUnsentAndSaysWhy) {
    const Ref<InterSummon> store = Open();
    const Ref<UISummonResult> panel = store->uiSummonResult;
    panel->SetuiSummonType(Card(store, kWeapons));
    panel->OnOpen();
    // The flag is static and would affect later tests if it stayed set. Between here and the line
    // that clears it there are only EXPECT checks, which do not leave the test when they fail.
    InterLoading::bLoading = true;
    panel->OnButtonSummon(panel->summonCosts[0]);
    StepSeconds(1.5);
    EXPECT_EQ(Sent(kSummoned), 0);
    EXPECT_TRUE(panel->summonCosts[0]->button->Interactable()) << "the refusal ends the series";
    EXPECT_FALSE(IsShown("InterAttention")) << "the loading screen would hide it";
    // The message is held back during loading and appears within a few frames of its end. The
    // summon itself is not kept for later: it takes a new press to send one.
    InterLoading::bLoading = false;
    StepFrames(3);
    EXPECT_TRUE(IsShown("InterAttention"));
    EXPECT_EQ(TextOf("labelMessage"), "No summon went out while the stage was loading. Please try again.");
    panel->OnButtonSummon(panel->summonCosts[0]);
    StepFrames(3);
    EXPECT_EQ(Sent(kSummoned), 1);
}

TEST_F(SummonTest, GuardianCardsComeOneASlotInTheirOrderAndAClosingReloadsTheBaseThatHoldsThem) {
    constexpr int32_t kBaseLoaded = _PACKET_RESPONSE_LOAD_ARCANA::kId;
    const Ref<InterSummon> store = Open();
    Points(SPIRITSTONE, 1000);
    const Ref<UISummonResult> panel = store->uiSummonResult;
    const Ref<UISummonType> guardians = Card(store, kGuardianCards);
    // This kind is not on the tab that is open and the spirit stones were added after opening, so
    // the card is redrawn before its button is pressed.
    guardians->UpdateData();
    guardians->summonCost[1]->OnButton();
    StepFrames(2);
    ASSERT_EQ(Sent(kSummoned), 1);
    Deliver(Summoned({{kGuardianC, 6}, {kGuardianB, 4}}));
    StepFrames();
    // Six and four cards become ten slots, one for each card and not one for each kind. The reply
    // names 400021 first, so its order is not the one shown.
    const std::vector<std::string> expected{"401032", "401032", "401032", "401032", "400021",
                                            "400021", "400021", "400021", "400021", "400021"};
    EXPECT_EQ(Names(panel->items), expected) << "by the last digit first";
    panel->OnClose();
    StepFrames();
    EXPECT_EQ(std::pair(Sent(kBaseLoaded), Sent(kInventoryAsked)), std::pair(1, 0))
        << "the guardian cards come with the base, in place of the bag";

    // Lets the first series run out, as its gap of two seconds would still hold back a second
    // summon.
    StepSeconds(3);
    guardians->summonCost[1]->OnButton();
    StepFrames(2);
    ASSERT_EQ(Sent(kSummoned), 2);
    // A count far beyond 32 bits. With a slot for every card it would build objects without end,
    // so the panel stops at 600.
    Deliver(Summoned({{kGuardianC, 1'000'000'000'000}}));
    StepFrames();
    EXPECT_EQ(panel->items.size(), 600u) << "no more cards than the largest summon gives";
    panel->OnClose();
    StepFrames();
    EXPECT_EQ(Sent(kBaseLoaded), 2);
}

TEST_F(SummonTest, RepliesThatLeaveOutTheSummonRecordsKeepThoseStored) {
    player->nSummonExp.TrySet(SUMMONTYPE_WEAPON, 25);
    player->nSummonLev.TrySet(SUMMONTYPE_WEAPON, 1);
    player->SummonADReward.TrySet(SUMMONTYPE_WEAPON, 1);
    int answered = 0;
    // Called without a panel: the callback runs although the reply brings no records, and the
    // claimed level stays 1 even though 25 experience would allow level 2.
    UISummonType::Send_SummonLevelUpReward(10001, [&answered](const UISummonType::Rewards&) { ++answered; });
    Deliver(Answered<_PACKET_RESPONSE_SUMMON_LEVEL_UP_REWARD>());
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(player->nSummonLev.At(SUMMONTYPE_WEAPON), 1);

    // The callback is empty here. The records are still handled, but the rewards are not prepared
    // for display, so the grade keeps its default value.
    UISummonResult::Send_SummonOpen(10001, 1, 1, {}, false);
    const auto reply = Summoned({{10005, 1}});
    Deliver(reply);
    EXPECT_EQ(player->nSummonExp.At(SUMMONTYPE_WEAPON), 25);
    EXPECT_EQ(player->SummonADReward.At(SUMMONTYPE_WEAPON), 1);
    EXPECT_EQ(reply->RewardItem[0]->gradeMain, eITEMGRADE{}) << "with no one to show them, the rewards stay as sent";
}

TEST_F(SummonTest, RatesArePagedALevelAPageWithinTheirRows) {
    player->nSummonLev.TrySet(SUMMONTYPE_WEAPON, 2);
    const Ref<InterSummon> store = Open();
    // The rates panel is hidden until OnOpen(), so the search has to include inactive objects.
    const Ref<UISummonRate> rates = store->Object()->GetComponentInChildren<UISummonRate>(Inactive::Include);
    // As a player sees it: the names are those of the bound fields.
    const auto title = [] { return Targets::ShownText(Targets::Find("uiSummonRate/textSummonName").at(0)); };
    // A missing object counts as not shown. Each name that is expected hidden is also expected
    // shown once, which proves that the object exists.
    const auto shown = [](std::string_view name) {
        const auto found = Targets::Find(Format("uiSummonRate/{0}", name));
        return !found.empty() && Targets::IsShown(found[0]);
    };
    rates->OnOpen(SUMMONTYPE_WEAPON, kWeapons, 1);
    EXPECT_EQ(title(), "Weapon Summon Lv. 1");
    EXPECT_FALSE(shown("goReward")) << "no level below the first";
    rates->OnPreSummon();
    EXPECT_EQ(title(), "Weapon Summon Lv. 1");
    rates->OnNextSummon();
    EXPECT_TRUE(shown("goReward"));
    EXPECT_TRUE(shown("confirmed")) << "the reward of level 2 is claimed";
    // Six more steps from level 2 would lead to 8, but paging stops at the last row, level 5.
    // Going back from level 1 stays there in the same way.
    for (int i = 0; i < 6; ++i)
        rates->OnNextSummon();
    EXPECT_EQ(title(), "Weapon Summon Lv. 5") << "the last row";
    EXPECT_FALSE(shown("confirmed"));
}

// A percent is 10,000 units, so 12345 reads 1.2345% and 1000000 reads 100%. Trailing zeros are
// dropped and thousands are grouped, also for rates above 100%.
TEST(SummonRates, ShowFourDecimalsAtMostOfAPercent) {
    const std::vector<std::pair<int64_t, std::string>> cases{
        {25, "0.0025%"}, {12345, "1.2345%"}, {0, "0%"}, {1000000, "100%"}, {250000000, "25,000%"}};
    for (const auto& [rate, shown] : cases)
        EXPECT_EQ(UISummonRateBase::FormatRate(rate), shown) << rate;
}

} // namespace

namespace {

/// The summon store against the local server.
class SummonOnlineTest : public OnlineTest {
protected:
    // Enters the game as a new player changed by the given JSON, then opens the store. The tables
    // come first and the message list is cleared after entering, so that messages from the start
    // of the game are not taken for the store's.
    Ref<InterSummon> Enter(std::string_view edits) {
        LoadSampleTables();
        EnterGame("new", edits);
        UGUIManager::LoadManager();
        StepFrames(1);
        MessageBox::Inst()->SetEnabled(false);
        MessageBox::Inst()->ClearMessageList();
        const Ref<InterSummon> store = UGUIManager::Open<InterSummon>();
        StepFrames(2);
        return store;
    }
    // Asks GameData on every call instead of keeping the record, so a condition that is polled
    // reads the current data.
    static Shared<Zelqor::Struct::_USER_DATA> Player() { return GameData::Inst()->UserData(); }
    // Expects the kind to have a card: unlike the lookup of the offline suite, it does not check
    // for a missing one.
    static Ref<UISummonType> Card(const Ref<InterSummon>& store, int32_t summonType) {
        return store->Object()->FindDescendant(FormatValue(summonType))->GetComponent<UISummonType>();
    }
    // Counts what has reached the server, by request name. A request that was just sent may not be
    // in it yet, so the tests wait or step frames first.
    int Received(std::string_view request) const {
        return static_cast<int>(std::ranges::count(server.Requests(), std::string(request)));
    }
};

// The first entry of nSummonExp belongs to the weapons. 25 lies between the thresholds 20 and 80,
// so level 2 is reached and its reward is still unclaimed.
constexpr std::string_view kNearLevelTwo =
    R"({"fields": {"nMaxZone": 100501, "nSummonExp": [25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}})";

TEST_F(SummonOnlineTest, ALevelRewardIsClaimedOnceAndItsReplyShowsWhatItGave) {
    const Ref<InterSummon> store = Enter(kNearLevelTwo);
    const Ref<UISummonType> weapons = Card(store, kWeapons);
    ASSERT_TRUE(weapons->goReward->ActiveSelf());
    // Marks another kind of inventory as due for a reload before the claim, to show that the reply
    // does not wipe marks it has nothing to do with.
    InventoryData::AddDirty(Zelqor::InventoryType::GoldCard);
    weapons->OnLevelReward();
    // The second tap comes before any frame is stepped, so no reply can have arrived and the
    // claimed level is still the old one.
    weapons->OnLevelReward();
    ASSERT_TRUE(AwaitServer([] { return Player()->nSummonLev.At(SUMMONTYPE_WEAPON) == 2; }));
    StepFrames(2);
    EXPECT_TRUE(InventoryData::IsDirty(Zelqor::InventoryType::GoldCard)) << "a pending reload of another kind";
    EXPECT_EQ(Received("SUMMON_LEVEL_UP_REWARD"), 1) << "a second tap before the reply";
    EXPECT_FALSE(weapons->goReward->ActiveSelf());
    EXPECT_TRUE(UGUIManager::IsOpened<InterReward>());
    weapons->OnLevelReward();
    StepFrames(2);
    EXPECT_EQ(Received("SUMMON_LEVEL_UP_REWARD"), 1) << "nothing left to claim";
}

TEST_F(SummonOnlineTest, ContinuousSummoningEndsWhenTheDiamondsRunShortAndAtAZoneChange) {
    const Ref<InterSummon> store = Enter(R"({"fields": {"nMaxZone": 100501}, "points": {"DIAMOND": 500}})");
    const Ref<UISummonResult> panel = store->uiSummonResult;
    Card(store, kWeapons)->summonCost[1]->OnButton();
    // Ten weapons cost 200 diamonds: 500 falls to 300 here and to 100 after the next ten. A third
    // summon cannot be paid, so the series ends with one message, two requests in all and 20
    // experience.
    ASSERT_TRUE(AwaitServer([] { return Player()->llPoint.At(DIAMOND) == 300; }));
    // Outlasts the two-second gap of ten, so that the panel's own button can be pressed again.
    StepSeconds(2.5);
    panel->toggleType[1]->SetIsOn(true);
    panel->summonCosts[1]->OnButton();
    ASSERT_TRUE(AwaitServer([] { return Player()->llPoint.At(DIAMOND) < 200; }));
    ASSERT_TRUE(AwaitServer([&] { return MessageBox::Inst()->MessageList().size() == 1; }));
    EXPECT_EQ(MessageBox::Inst()->MessageList().front()->message, "You don't have enough materials.");
    EXPECT_EQ(Received("SUMMON_OPEN"), 2);
    EXPECT_EQ(Player()->nSummonExp.At(SUMMONTYPE_WEAPON), 20);
    StepSeconds(2.5);
    EXPECT_TRUE(panel->summonCosts[0]->button->Interactable()) << "the series' end gives the buttons back";

    // The balance is raised on both sides: the client checks its own copy before it sends, and the
    // server keeps the one it charges.
    server.EditPlayer(R"({"points": {"DIAMOND": 100000}})");
    Player()->llPoint.TrySet(DIAMOND, 100000);
    panel->toggleType[1]->SetIsOn(true);
    panel->summonCosts[0]->OnButton();
    // Cancels in the same frame as the press. The summon already started still reaches the server,
    // but the repeat toggle goes off; the four seconds after it would have room for several more
    // single summons.
    store->CancelSummoning();
    EXPECT_FALSE(panel->toggleType[1]->IsOn());
    StepSeconds(4);
    EXPECT_EQ(Received("SUMMON_OPEN"), 3) << "the one under way, and none after the zone change";
}

TEST_F(SummonOnlineTest, AReplyAfterTheStoreClosedIsStoredStill) {
    const Ref<InterSummon> store = Enter(R"({"fields": {"nMaxZone": 100501}, "points": {"DIAMOND": 500}})");
    // The delay leaves time to close the store while the request is under way, so the reply finds
    // no open panel. Points and experience must be stored all the same: 200 diamonds less and 10
    // experience more.
    server.Delay("SUMMON_OPEN", 0.5);
    Card(store, kWeapons)->summonCost[1]->OnButton();
    StepFrames(2);
    store->OnClose();
    ASSERT_TRUE(AwaitServer([] { return Player()->llPoint.At(DIAMOND) == 300; }));
    EXPECT_EQ(Player()->nSummonExp.At(SUMMONTYPE_WEAPON), 10);
}

} // namespace
