/*
 * Checks the event window with its exchange, raffle and dice boards, along with the static
 * registry of event deadlines and the red dots that read it. Tests fill the player's event record,
 * open the window on a tab and act on the board, while the virtual clock moves dice and auto runs
 * forward. Requests are noted by reply id and answered by hand, so a test decides when a reply
 * comes and whether it refuses. The registry outlives windows and is filled once, so the order of
 * record, registry and window matters throughout. The last fixture runs against a local server
 * whose replies are held back, to check that a second request waits for the first.
 */
#include "economy/shop/ShopItem.h"
#include "economy/shop/UIBuyQuantity.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/panels/InterLoading.h"
#include "flow/startup/Purchase.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "net/PushHooks.h"
#include "protocol/Enums.h"
#include "protocol/packets/contents/EventPackets.h"
#include "protocol/state/contents/EventData.h"
#include "protocol/state/player/UserData.h"
#include "quests/events/InterEvent.h"
#include "quests/events/UIDiceBoard.h"
#include "quests/events/UIExchangeBoard.h"
#include "quests/events/UIRaffleBoard.h"
#include "support/OnlineTest.h"
#include "support/Replies.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/UITest.h"
#include "ui/popups/MessageBox.h"

using namespace Replies;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using namespace Zelqor::Struct;

namespace {

// These three serve both as event ids and as the kinds named by the schedule: an event with id 11
// becomes an exchange once its schedule row carries this kind.
constexpr int32_t kExchange = 1;
constexpr int32_t kRaffle = 2;
constexpr int32_t kDice = 3;
// Table id of the cell at place 0. The board has 16 cells, so place n has row 301 + n and the last
// one is 316.
constexpr int32_t kFirstCell = 301;
// A request is recognised by the id of the reply it expects, which is what the watcher passes on.
constexpr int32_t kInfo = _PACKET_RESPONSE_EVENT_INFO::kId;
constexpr int32_t kThrow = _PACKET_RESPONSE_EVENT_DICE_REWARD::kId;
constexpr int32_t kDraw = _PACKET_RESPONSE_EVENT_GACHA::kId;
constexpr int32_t kLapClaim = _PACKET_RESPONSE_EVENT_DICE_CONDITION_REWARD::kId;
/// The counter of refused requests.
constexpr int32_t kRefusals = ToInt(LogLevel::Exception) + 1;

/// The server's time, which the virtual clock makes nearly still.
DateTime Now() {
    return GameData::Inst()->GetServerDateTimeNow();
}

/// The sample world's three events, against a test's own event record; requests are counted as they go out, and the
/// tests answer in the server's place.
class EventBoardsTest : public UITest {
protected:
    EventBoardsTest() {
        // The registry is static and ignores new data once filled, so entries from an earlier test
        // would hide this test's events.
        InterEvent::_dicEvent.clear();
        // Marks the record as fetched already. With false, a red dot may send a request first and
        // stay off until the answer comes.
        InterEvent::_open = true;
        player->EventData = MakeShared<_EventData>();
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }
    ~EventBoardsTest() override {
        // Removes the callback before `asked` is destroyed, since the packet manager would go on
        // calling into this fixture.
        Network::Packets().WatchRequests({});
        MessageBox::Clear();
    }

    /// An event whose coin drops for `dropDays` more days and which ends `endDays` from now.
    Shared<_EventGacha> Add(int32_t eventID, double dropDays = 7, double endDays = 14) {
        // Negative day counts put a deadline in the past, so (-1, 3) is an event whose coin has
        // stopped dropping but which still runs.
        const DateTime drop = Now().AddDays(dropDays);
        const DateTime end = Now().AddDays(endDays);
        auto event = MakeShared<_EventGacha>(_EventGacha{.nEventID = eventID,
                                                         .nEventEndDate = DateOf(end),
                                                         .nEventEndTime = TimeOf(end),
                                                         .nEventDropEndDate = DateOf(drop),
                                                         .nEventDropEndTime = TimeOf(drop)});
        // The list and the caller share the record, so a test can change the returned event
        // afterwards and the player's data follows.
        player->EventData->Event.Add(event);
        return event;
    }
    // Packs a date into one number: 20 January 2026 becomes 20260120.
    static int32_t DateOf(DateTime moment) { return moment.Year() * 10000 + moment.Month() * 100 + moment.Day(); }
    // Packs a time the same way, so leading zeros are lost: 09:30:00 becomes 93000. Fractions of a
    // second are dropped.
    static int32_t TimeOf(DateTime moment) { return moment.Hour() * 10000 + moment.Minute() * 100 + moment.Second(); }
    int Sent(int32_t replyId) const { return static_cast<int>(std::ranges::count(asked, replyId)); }

    // Tabs count from 0: exchange, raffle, dice. The player's record needs an event that is still
    // running, or the window closes itself with a message.
    Ref<InterEvent> OpenOn(int32_t tab) {
        const Ref<InterEvent> window = UGUIManager::Open<InterEvent>();
        window->OnTab(tab);
        StepFrames(2);
        return window;
    }
    /// The dice board with `dice` dice, on which an auto run has started: its first throw goes out after 2 seconds.
    Ref<UIDiceBoard> StartAutoRun(int64_t dice) {
        player->llPoint.TrySet(EVENT_COIN_3_DICE, dice);
        const Ref<UIDiceBoard> board = OpenOn(2)->GetComponentInChildren<UIDiceBoard>();
        // Auto mode has to be switched on before play is pressed; play alone makes a single throw.
        board->OnClickAuto();
        board->OnClickPlay();
        return board;
    }
    /// The message shown last; it is closed, so that the next one can show.
    static std::string Message() {
        // The frames let a pending message appear before it is read, and the one after clearing
        // lets the box finish closing.
        StepFrames(2);
        std::string shown = MessageBox::Inst()->LastMessage();
        MessageBox::Clear();
        StepFrames();
        return shown;
    }

    std::vector<int32_t> asked;
};

// Builds an accepted throw. `cell` is the row id and not the place on the board, so callers add
// kFirstCell; it serves as both the reward and the marker's new position.
Shared<_PACKET_RESPONSE_EVENT_DICE_REWARD> Landed(int32_t cell, int32_t lap = 0) {
    auto reply = Answered<_PACKET_RESPONSE_EVENT_DICE_REWARD>();
    reply->nEventID = kDice;
    reply->nRewardIndex = cell;
    reply->nDiceIndex = cell;
    reply->nDiceLap = lap;
    reply->nRewardItemID = 101;
    reply->nRewardItemCount = 100;
    return reply;
}

/// Raffle slots `first` to `last - 1`, each drawn.
std::vector<Shared<_EventGacha_RewardData>> Drawn(int32_t first, int32_t last, int32_t prize = 207) {
    // The upper end is left out, so Drawn(0, 100) gives the 100 slots 0 to 99.
    std::vector<Shared<_EventGacha_RewardData>> drawn;
    for (int32_t slot = first; slot < last; ++slot)
        drawn.push_back(MakeShared<_EventGacha_RewardData>(_EventGacha_RewardData{.nID = slot, .nEventItemID = prize}));
    return drawn;
}

} // namespace

// The registry and the window

TEST_F(EventBoardsTest, TheRegistryTakesTheFirstEventOfAKindAndReadsItsDatesPadded) {
    // Gives id 11 the kind of the exchange, so that two events in the record compete for one
    // entry.
    TableManager::instance().mTableEventSchedule.Set(
        11, MakeShared<_TABLE_EVENT_SCHEDULE>(_TABLE_EVENT_SCHEDULE{.dwID = 11, .dwEventType = kExchange}));
    const auto exchange = Add(kExchange);
    // The time 93000 has five digits and must read as 09:30:00, and a time of 5 as 00:00:05.
    // Without padding to six digits the parts would be cut in the wrong places.
    exchange->nEventDropEndDate = 20260120;
    exchange->nEventDropEndTime = 93000;
    exchange->nEventEndDate = 20260201;
    exchange->nEventEndTime = 5;
    Add(11, 30, 40);                     // Of a kind already taken.
    Add(99);                             // No schedule row.
    Add(kDice)->nEventEndDate = 0;       // No event, whatever else it holds.
    Add(kRaffle)->nEventDropEndDate = 0; // Its drop end makes no moment.
    InterEvent::SetTime();

    // Five events go in and one comes out: a second of the same kind, one without a schedule row
    // and two with a date of 0 are passed over.
    ASSERT_EQ(InterEvent::_dicEvent.size(), 1U);
    const InterEvent::InGameEvent* event = InterEvent::Find(kExchange);
    // Entries are found by kind. The dates below are those of the first exchange and not of event
    // 11, which came later.
    ASSERT_TRUE(event);
    EXPECT_EQ(event->_endTime, DateTime(2026, 1, 20, 9, 30));
    EXPECT_EQ(event->_exitTime, DateTime(2026, 2, 1, 0, 0, 5));

    // Once filled, newer data changes nothing until the window is made again.
    player->EventData->Event.Clear();
    Add(kDice);
    // The registry isn't empty, so this call returns without reading the new dice event.
    InterEvent::SetTime();
    EXPECT_FALSE(InterEvent::Find(kDice));
}

TEST_F(EventBoardsTest, DeadlinesEndAtTheirOwnSecond) {
    const DateTime now = Now();
    // Both deadlines lie exactly at the present moment, and both count as passed: an event is open
    // strictly before its deadline.
    const InterEvent::InGameEvent ended(kDice, now, now);
    EXPECT_FALSE(ended.isEvent());
    EXPECT_FALSE(ended.isExitEvent());
    const InterEvent::InGameEvent open(kDice, now.AddSeconds(1), now.AddSeconds(2));
    EXPECT_TRUE(open.isEvent());
    EXPECT_TRUE(open.isExitEvent());
    // The time left runs to the second deadline, 2 seconds away, and not to the end of the coin
    // drop after 1 second.
    EXPECT_EQ(open.remainEndTime(), TimeSpan::FromSeconds(2));
}

TEST_F(EventBoardsTest, OpeningShowsATabForEachOpenEventOrSaysThatNoneRuns) {
    // The record is empty, so the window shows its message and closes itself.
    UGUIManager::Open<InterEvent>();
    EXPECT_EQ(Message(), "No event is running right now.");
    EXPECT_FALSE(UGUIManager::IsOpened("InterEvent"));

    Add(kExchange, -2, -1); // Ended.
    Add(kRaffle, -1, 3);    // Its coin no longer drops, but it runs.
    Add(kDice);
    const Ref<InterEvent> window = UGUIManager::Open<InterEvent>();
    StepFrames(2);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_FALSE(IsShown("tabExchange"));
    // The raffle's coin stopped dropping a day ago, but the tab goes by the later deadline.
    EXPECT_TRUE(IsShown("tabRaffle"));
    EXPECT_TRUE(IsShown("tabDice"));
    EXPECT_TRUE(InterEvent::Find(kExchange)) << "an ended event keeps its deadlines";
}

TEST_F(EventBoardsTest, AWindowMadeAfreshTakesItsTabsFromTheFetchedRecordNotFromWhatTheRedDotsSawBefore) {
    // The red dots judged the record of the log-in, whose only event has ended since.
    Add(kDice, -2, -1);
    // This check has a side effect the test relies on: it fills the registry with the ended dice
    // event. Had the window trusted that entry, it would find nothing running.
    EXPECT_FALSE(InterEvent::BadgeCheckEventBoard3({}));
    ASSERT_TRUE(InterEvent::Find(kDice));

    // The hub's button fetched a record with a running raffle.
    player->EventData = MakeShared<_EventData>();
    Add(kRaffle);
    Ref<InterEvent> window = UGUIManager::Open<InterEvent>();
    StepFrames(2);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_TRUE(IsShown("tabRaffle"));
    EXPECT_FALSE(IsShown("tabDice"));

    // After a reconnect the window is made again, and the same holds.
    window->OnClose();
    // Closing keeps the window object for the next Open. Removing it forces a new one, and making
    // the window is what refreshes the registry.
    UGUIManager::RemoveUI("InterEvent");
    StepFrames();
    player->EventData = MakeShared<_EventData>();
    Add(kDice);
    window = UGUIManager::Open<InterEvent>();
    StepFrames(2);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_TRUE(IsShown("tabDice"));
    EXPECT_FALSE(IsShown("tabRaffle"));
}

TEST_F(EventBoardsTest, ABoardWhoseKindIsNotInTheRecordCountsNothingDownAndKeepsTheWindowOpen) {
    const struct {
        int32_t tab;
        const char* board;
        int32_t running; // The kind that opens the window.
    } boards[] = {{0, "exchangeBoard", kDice}, {1, "raffleBoard", kDice}, {2, "diceBoard", kRaffle}};
    // Each board is shown while its own kind is missing from the record. Some other kind has to
    // run, or the window would close before the board could be looked at.
    for (const auto& board : boards) {
        player->EventData = MakeShared<_EventData>();
        Add(board.running);
        const Ref<InterEvent> window = UGUIManager::Open<InterEvent>();
        StepFrames(2);
        window->OnTab(board.tab);
        StepFrames(2);
        EXPECT_TRUE(window->IsOpened()) << board.board;
        const Ref<SceneObject> shown = window->Object()->FindDescendant(board.board);
        ASSERT_TRUE(shown->ActiveInHierarchy()) << board.board;
        // Not every board has all three texts, so names that aren't found are skipped. Those
        // present must stay empty.
        for (const char* countDown : {"textRemainTime", "textTime", "textRemainChangeTime"})
            if (const Ref<SceneObject> text = shown->FindDescendant(countDown))
                EXPECT_EQ(text->GetComponent<Text>()->GetText(), "") << board.board << " " << countDown;
        window->OnClose();
        // The window must be made anew in each round, because only then does the registry take up
        // the new record.
        UGUIManager::RemoveUI("InterEvent");
        StepFrames();
    }
}

TEST_F(EventBoardsTest, TheLoadingScreenTakesTheSeasonalLayer) {
    // Makes sure that the layer isn't loaded beforehand; otherwise the check after the fade would
    // prove nothing.
    EXPECT_FALSE(UGUIManager::GetLoaded("InterWinterEvent"));
    InterLoading::FadeOut({});
    EXPECT_TRUE(UGUIManager::GetLoaded("InterWinterEvent"));
}

TEST_F(EventBoardsTest, ARedDotFetchesTheRecordFirstWhenItsCoinsMakeItWorthIt) {
    InterEvent::_open = false;
    Add(kExchange);
    Add(kRaffle);
    // Exchange coins must exceed 10 before the dot asks for a fresh record, while a single die is
    // enough for the dice dot.
    player->llPoint.TrySet(EVENT_COIN_1, 10);
    player->llPoint.TrySet(EVENT_COIN_3_DICE, 1);
    // Ten coins are judged on the record from the log-in.
    EXPECT_TRUE(InterEvent::BadgeCheckEventBoard1({}));
    EXPECT_EQ(Sent(kInfo), 0);
    player->llPoint.TrySet(EVENT_COIN_1, 11);
    // At 11 coins the dot sends a request and stays off until the answer is there, though the
    // record from the log-in would have lit it.
    EXPECT_FALSE(InterEvent::BadgeCheckEventBoard1({}));
    EXPECT_FALSE(InterEvent::BadgeCheckEventBoard3({}));
    // The two checks asked separately, one request each; the first one in flight didn't hold back
    // the second.
    EXPECT_EQ(Sent(kInfo), 2);

    auto reply = MakeShared<_PACKET_RESPONSE_EVENT_INFO>();
    reply->EventData = MakeShared<_EventData>();
    // The reply marks the record as fetched and puts its own empty record in place of the one with
    // two events.
    Deliver(reply);
    EXPECT_TRUE(InterEvent::_open);
    EXPECT_TRUE(player->EventData->Event.empty()) << "the reply replaces the record";
}

TEST_F(EventBoardsTest, TheRaffleDotIsOffOnceTwoHundredSlotsAreDrawn) {
    Add(kRaffle);
    // One draw costs 100 tickets, so this is the least that lights the dot.
    player->llPoint.TrySet(EVENT_COIN_2_GACHA, 100);
    EXPECT_TRUE(InterEvent::BadgeCheckEventBoard2({}));
    std::vector<Shared<_EventGacha_RewardData>> drawn;
    for (int32_t slot = 0; slot < 200; ++slot)
        drawn.push_back(MakeShared<_EventGacha_RewardData>(_EventGacha_RewardData{.nID = slot, .nEventItemID = 201}));
    player->EventData->Event[0]->EventGacha = drawn;
    // Far more tickets than a draw costs, so only the full board can be what turns the dot off.
    player->llPoint.TrySet(EVENT_COIN_2_GACHA, 100'000);
    EXPECT_FALSE(InterEvent::BadgeCheckEventBoard2({}));
}

// The dice board

TEST_F(EventBoardsTest, CellsTakeTheirPlaceFromTheirNumberAndTheMarkerItsCell) {
    // Loads the whole table first, so that the rows set below stay in it.
    TableManager::instance().mTableEventItem.Values();
    // These ids lie directly before and after the 16 cells, 301 to 316. They carry the same group,
    // so a board that numbered its cells by order of appearance would be shifted by one.
    for (const uint32_t stray : {300U, 317U})
        TableManager::instance().mTableEventItem.Set(
            stray, MakeShared<_TABLE_EVENT_ITEM>(_TABLE_EVENT_ITEM{.dwID = stray, .dwGroup = 3, .dwRewardItem = 101}));
    Add(kDice)->nDiceIndex = kFirstCell + 9;
    const Ref<UIDiceBoard> board = OpenOn(2)->GetComponentInChildren<UIDiceBoard>();
    // The marker's row 310 less the first row 301 gives place 9.
    EXPECT_EQ(board->_tDiceNum, 9);
    const auto part = [&board](std::string_view cell, std::string_view name) {
        return board->Object()->FindDescendant(cell)->FindDescendant(name);
    };
    EXPECT_TRUE(part("cell09", "slotOn")->ActiveSelf());
    EXPECT_FALSE(part("cell00", "slotOn")->ActiveSelf());
    EXPECT_EQ(part("cell00", "textCount")->GetComponent<Text>()->GetText(), "100") << "not the stray row 300";
    EXPECT_EQ(board->_dicReward.size(), 5U);

    UGUIManager::GetUI<InterEvent>()->OnClose();
    // Showing the board again reads the record afresh, and an id that matches no cell falls back
    // to place 0.
    player->EventData->Event[0]->nDiceIndex = 999;
    EXPECT_EQ(OpenOn(2)->GetComponentInChildren<UIDiceBoard>()->_tDiceNum, 0) << "no such cell";
}

TEST_F(EventBoardsTest, AThrowNamesTheCellWhereTheMarkerLandsOnceItHasMoved) {
    Add(kDice);
    player->llPoint.TrySet(EVENT_COIN_3_DICE, 5);
    const Ref<UIDiceBoard> board = OpenOn(2)->GetComponentInChildren<UIDiceBoard>();
    board->OnClickPlay();
    // The target is settled as soon as play is pressed, before the marker moves. Starting from
    // place 0, it equals the number thrown, from 1 to 6.
    const int32_t landing = board->_tDiceNum;
    EXPECT_GE(landing, 1);
    EXPECT_LE(landing, 6);
    StepSeconds(1.4);
    // The request goes out after the movement: not yet after 1.4 seconds, but once 2.1 have
    // passed.
    EXPECT_EQ(Sent(kThrow), 0);
    StepSeconds(0.7);
    ASSERT_EQ(Sent(kThrow), 1);
    EXPECT_EQ(board->_preDiceNum, landing);

    Deliver(Landed(kFirstCell + landing));
    StepFrames();
    EXPECT_EQ(player->EventData->Event[0]->nDiceIndex, kFirstCell + landing);
    EXPECT_TRUE(UGUIManager::IsOpened("InterReward"));

    // Closed while the die still rolls: the marker moves at once, and the throw goes out once.
    board->OnClickPlay();
    UGUIManager::GetUI<InterEvent>()->OnClose();
    EXPECT_EQ(Sent(kThrow), 2);
    StepSeconds(3);
    // Closing already sent this throw. The roll that was under way must not send it again when its
    // time is up.
    EXPECT_EQ(Sent(kThrow), 2);
}

TEST_F(EventBoardsTest, AnAutoRunUsesTheDiceHeldAtItsStartAndThenShowsWhatItCollected) {
    Add(kDice);
    const Ref<UIDiceBoard> board = StartAutoRun(3);
    // Three dice give three throws, each a little over 2 seconds after the reply before it.
    for (int throwNumber = 1; throwNumber <= 3; ++throwNumber) {
        StepSeconds(2.1);
        ASSERT_EQ(Sent(kThrow), throwNumber);
        EXPECT_FALSE(UGUIManager::IsOpened("InterReward")) << "rewards wait for the end of the run";
        // Takes the die away as the server would. The run must still make all three throws, as its
        // length was fixed at the start and isn't worked out again from what is left.
        player->llPoint.TrySet(EVENT_COIN_3_DICE, 3 - throwNumber);
        // Wraps the place round the 16 cells: a place of 18 would be cell 2, row 303.
        Deliver(Landed(kFirstCell + board->_tDiceNum % 16));
    }
    StepSeconds(2.1);
    // One more interval passes without a throw, and only now do the three collected rewards
    // appear.
    EXPECT_EQ(Sent(kThrow), 3);
    EXPECT_TRUE(UGUIManager::IsOpened("InterReward"));
    EXPECT_EQ(board->_rewardList.size(), 3U);
    EXPECT_TRUE(board->bContinue) << "auto mode stays on";
    EXPECT_FALSE(IsShown("autoPopup"));
}

TEST_F(EventBoardsTest, ARefusedThrowEndsTheRunWithoutAnotherThrow) {
    Add(kDice);
    StartAutoRun(5);
    StepSeconds(2.1);
    const int32_t errors = UIPlayerInfo::ErrorCount(kRefusals);
    Deliver(Answered<_PACKET_RESPONSE_EVENT_DICE_REWARD>(-6));
    StepSeconds(3);
    // The wait is longer than the interval between throws, so a run that went on would have sent
    // its second throw by now.
    EXPECT_EQ(Sent(kThrow), 1);
    EXPECT_TRUE(IsShown("autoPopup")) << "until the player cancels it";
    EXPECT_FALSE(UGUIManager::IsOpened("InterReward"));
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), errors) << "the refusal is only handed on";
}

TEST_F(EventBoardsTest, ALandingOnACellWithoutARowSendsNothingAndEndsTheRun) {
    TableManager::instance().mTableEventItem.Values(); // Loaded, so that these rows stay.
    // The new rows have no group, so they don't count as cells of the dice board. Wherever the die
    // lands, from 301 to 316, there is no cell to name in a request.
    for (uint32_t cell = kFirstCell; cell < kFirstCell + 16; ++cell)
        TableManager::instance().mTableEventItem.Set(
            cell, MakeShared<_TABLE_EVENT_ITEM>(_TABLE_EVENT_ITEM{.dwID = cell, .dwSchedule = kDice}));
    Add(kDice);
    const Ref<UIDiceBoard> board = StartAutoRun(5);
    StepSeconds(2.1);
    EXPECT_EQ(Sent(kThrow), 0);
    // Here auto mode is switched off, unlike at the ordinary end of a run, where it stays on.
    EXPECT_FALSE(board->bContinue);
    EXPECT_FALSE(IsShown("autoPopup"));
    board->OnClickPlay();
    EXPECT_TRUE(board->_onPlay) << "a plain throw may follow";
}

TEST_F(EventBoardsTest, ALapRewardCountsTheLapsUpToItsCondition) {
    Add(kDice)->nDiceLap = 7;
    // Reward 351 is marked as claimed and 354 is not, so one board shows both states.
    player->EventData->Event[0]->EventReward = {
        MakeShared<_EventReward>(_EventReward{.nEventRewardID = 351, .nComplete = 1})};
    const Ref<UIDiceBoard> board = OpenOn(2)->GetComponentInChildren<UIDiceBoard>();
    const Ref<SceneObject> fiveLaps = board->_dicReward.at(354)->Object();
    // Seven laps are done but this reward wants five, so the display stops at 5/5 and doesn't run
    // to 7/5.
    EXPECT_EQ(fiveLaps->FindDescendant("textProgress")->GetComponent<Text>()->GetText(), "(5/5)");
    EXPECT_TRUE(fiveLaps->FindDescendant("buttonClaim")->ActiveSelf());
    EXPECT_TRUE(board->_dicReward.at(351)->Object()->FindDescendant("claimed")->ActiveSelf());
    EXPECT_EQ(board->_dicReward.at(351)->Object()->SiblingIndex(), 5) << "claimed rewards go last";

    // A refused claim changes nothing.
    const int32_t errors = UIPlayerInfo::ErrorCount(kRefusals);
    board->_dicReward.at(354)->OnReceive();
    Deliver(Answered<_PACKET_RESPONSE_EVENT_DICE_CONDITION_REWARD>(-6));
    StepFrames();
    // The claim button is still there and the reward hasn't moved to the end, so it can be claimed
    // again. The refusal isn't counted as an error here either.
    EXPECT_TRUE(fiveLaps->FindDescendant("buttonClaim")->ActiveSelf());
    EXPECT_NE(fiveLaps->SiblingIndex(), 5);
    EXPECT_FALSE(UGUIManager::IsOpened("InterReward"));
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), errors);
}

// The raffle board

TEST_F(EventBoardsTest, PagesShowTwentySlotsOfTheCurrentStep) {
    Add(kRaffle);
    const Ref<UIRaffleBoard> board = OpenOn(1)->GetComponentInChildren<UIRaffleBoard>();
    ASSERT_EQ(UIRaffleBoard::_MaxItem, 100);
    // A step has 100 slots and a page shows 20, which makes 5 pages.
    EXPECT_EQ(board->_MaxPage, 5);
    board->OnClickPre();
    // Already on the first page, going back changes nothing.
    EXPECT_EQ(board->curPage, 1);
    for (int i = 0; i < 2; ++i)
        board->OnClickNext();
    const struct {
        // The first slot is (step - 1) * 100 + (page - 1) * 20. Step 2, page 5 gives 100 + 80 =
        // 180, and the page ends at 199.
        int32_t step, page, first, last;
    } cases[] = {{1, 3, 40, 59}, {1, 5, 80, 99}, {2, 1, 100, 119}, {2, 5, 180, 199}};
    for (const auto& page : cases) {
        // Step and page are set directly, because OnPage judges a slot by these two fields alone.
        board->nRaffleStep = page.step;
        board->curPage = page.page;
        EXPECT_FALSE(board->OnPage(page.first - 1)) << page.step << "/" << page.page;
        EXPECT_TRUE(board->OnPage(page.first));
        EXPECT_TRUE(board->OnPage(page.last));
        EXPECT_FALSE(board->OnPage(page.last + 1));
    }
}

TEST_F(EventBoardsTest, ADrawWantsAHundredCoinsAndTheHundredthOpensTheSecondStep) {
    const auto raffle = Add(kRaffle);
    std::vector<Shared<_EventGacha_RewardData>> drawn;
    // Slots 1 to 99 are drawn and slot 0 is left, so the first step is one draw away from its end.
    for (int32_t slot = 1; slot < 100; ++slot)
        drawn.push_back(MakeShared<_EventGacha_RewardData>(_EventGacha_RewardData{.nID = slot, .nEventItemID = 207}));
    raffle->EventGacha = drawn;
    player->llPoint.TrySet(EVENT_COIN_2_GACHA, 99);
    const Ref<UIRaffleBoard> board = OpenOn(1)->GetComponentInChildren<UIRaffleBoard>();
    ASSERT_EQ(board->nRaffleStep, 1);
    const Ref<UIRaffleItem> first = board->_dicItem.at(0);
    first->OnClickItem({});
    EXPECT_EQ(Message(), "You need 100 Raffle Tickets for a draw.");
    // With 99 tickets the click ends at the message and nothing is sent.
    EXPECT_EQ(Sent(kDraw), 0);

    player->llPoint.TrySet(EVENT_COIN_2_GACHA, 100);
    first->OnClickItem({});
    ASSERT_EQ(Sent(kDraw), 1);
    board->_dicItem.at(5)->OnClickItem({});
    EXPECT_EQ(Sent(kDraw), 1) << "a slot drawn already is no longer on offer";

    auto reply = Answered<_PACKET_RESPONSE_EVENT_GACHA>();
    reply->nEventID = kRaffle;
    reply->nGachaIndex = 0;
    reply->nRewardItemID = 101;
    reply->nRewardItemCount = 100;
    // The reply carries the whole list of drawn slots and not just the new one. Slot 0 is added to
    // the 99 from before, which makes the hundredth.
    auto all = drawn;
    all.push_back(MakeShared<_EventGacha_RewardData>(_EventGacha_RewardData{.nID = 0, .nEventItemID = 201}));
    reply->EventGachaRewardData = all;
    Deliver(reply);
    StepFrames();
    EXPECT_EQ(board->nRaffleStep, 2);
    // The new step starts on its first page, so slot 100 comes into view and slot 0 disappears.
    EXPECT_EQ(board->curPage, 1);
    EXPECT_EQ(Message(), "Every slot of the first round is drawn. The second round begins!");
    EXPECT_TRUE(UGUIManager::IsOpened("InterReward"));
    EXPECT_EQ(first->_nComplete, 1);
    EXPECT_TRUE(board->_dicItem.at(100)->Object()->ActiveSelf());
    EXPECT_FALSE(board->_dicItem.at(0)->Object()->ActiveSelf());
}

TEST_F(EventBoardsTest, ARaffleFirstShownWithAHundredDrawnStartsInTheSecondStepWhichItsLastDrawEnds) {
    // All slots of the first step are drawn before the board is first shown, so the step has to
    // come from the record and not from a draw made on screen.
    Add(kRaffle)->EventGacha = Drawn(0, 100);
    player->llPoint.TrySet(EVENT_COIN_2_GACHA, 100);
    const Ref<UIRaffleBoard> board = OpenOn(1)->GetComponentInChildren<UIRaffleBoard>();
    EXPECT_EQ(board->nRaffleStep, 2);
    ASSERT_TRUE(board->_dicItem.contains(199));
    EXPECT_TRUE(board->_dicItem.at(100)->Object()->ActiveSelf());

    // Slot 199 belongs to page 5 while page 1 is showing. Its item exists all the same and can be
    // clicked directly.
    board->_dicItem.at(199)->OnClickItem({});
    ASSERT_EQ(Sent(kDraw), 1);
    auto reply = Answered<_PACKET_RESPONSE_EVENT_GACHA>();
    reply->nEventID = kRaffle;
    reply->nGachaIndex = 199;
    reply->EventGachaRewardData = Drawn(0, 200);
    Deliver(reply);
    EXPECT_EQ(Message(), "Every slot has been drawn. The raffle is over.");
    // There is no third step: after 200 slots the board stays at 2 and shows the closing message
    // in place of the one for a new round.
    EXPECT_EQ(board->nRaffleStep, 2);
}

// What the boards have in common

TEST_F(EventBoardsTest, APointPrizeShowsAsTheItemThatStandsForThePoint) {
    Add(kDice);
    player->llPoint.TrySet(EVENT_COIN_3_DICE, 5);
    const Ref<UIDiceBoard> board = OpenOn(2)->GetComponentInChildren<UIDiceBoard>();
    board->OnClickPlay();
    StepSeconds(2.1);
    auto reply = Landed(kFirstCell + board->_tDiceNum % 16);
    // Without an item id, the prize is the point named below. The reward window shows items, so
    // the point must be turned into the item that represents it.
    reply->nRewardItemID = 0;
    reply->nRewardPointID = GOLD;
    reply->nRewardPointCount = 500;
    Deliver(reply);
    StepFrames();
    ASSERT_TRUE(UGUIManager::IsOpened("InterReward"));
    std::vector<int32_t> shown;
    for (const Ref<ItemSlot>& slot : UGUIManager::GetUI<InterReward>()->GetComponentsInChildren<ItemSlot>())
        shown.push_back(slot->Key().first);
    // Exactly one slot is expected, so the empty item id must not add a second one.
    EXPECT_THAT(shown, testing::ElementsAre(TableHelper::PointItem(GOLD)));
}

// The exchange board

namespace {

/// The market lists the goods of this build's store.
void ServeTheGoods() {
    // Has to run before the board is first shown, because the board builds its list once and
    // doesn't look at the services again.
    StartupServices::instance()->SetServices({.defaults = {{.store = Purchase::GetMarkeType()}}});
}

} // namespace

TEST_F(EventBoardsTest, TheMarketCountsDownToTheEndOfItsPhase) {
    ServeTheGoods();
    // In the first phase the coin still drops and the countdown runs to the end of the drop. In
    // the second the drop ended a day ago, so the countdown to the end of the event takes over.
    const struct {
        double dropDays, endDays;
        bool dropShown, endShown;
    } phases[] = {{7, 14, true, false}, {-1, 3, false, true}};
    for (const auto& phase : phases) {
        // The window is closed between the phases but not removed, so the registry wouldn't be
        // refreshed by itself and would keep the first phase's dates.
        InterEvent::_dicEvent.clear();
        player->EventData = MakeShared<_EventData>();
        Add(kExchange, phase.dropDays, phase.endDays);
        const Ref<SceneObject> board = OpenOn(0)->GetComponentInChildren<UIExchangeBoard>()->Object();
        EXPECT_EQ(board->FindDescendant("dropTime")->ActiveInHierarchy(), phase.dropShown) << phase.dropDays;
        EXPECT_EQ(board->FindDescendant("endTime")->ActiveInHierarchy(), phase.endShown) << phase.dropDays;
        UGUIManager::GetUI<InterEvent>()->OnClose();
    }
}

TEST_F(EventBoardsTest, TheMarketListsItsGoodsOnceForTheLifeOfTheBoard) {
    const auto later = TableManager::instance().mTableShop.Find(20002);
    ASSERT_TRUE(later);
    ServeTheGoods();
    later->dwSpecialgroup = 1;
    // The sale starts and ends tomorrow, so the item isn't on offer today. The change reaches the
    // market because `later` points to the table's own row.
    later->dwStartperiod = later->dwEndperiod = GameData::Inst()->GetToday() + 1;
    Add(kExchange);
    const Ref<SceneObject> board = OpenOn(0)->GetComponentInChildren<UIExchangeBoard>()->Object();
    // The entries of the market are objects named by their shop id, which is how both items are
    // looked up.
    EXPECT_TRUE(board->FindDescendant("20001"));
    EXPECT_FALSE(board->FindDescendant("20002"));

    // Lifts the limit on the period, which puts the item on sale at once.
    later->dwSpecialgroup = 0;
    UGUIManager::GetUI<InterEvent>()->OnClose();
    OpenOn(0);
    EXPECT_FALSE(board->FindDescendant("20002")) << "on sale now, but the list is made once";
}

TEST_F(EventBoardsTest, ANewDaysLimitsCloseTheMarketsQuantityPopup) {
    ServeTheGoods();
    Add(kExchange);
    // Enough coins that the purchase gets as far as asking for a quantity.
    player->llPoint.TrySet(EVENT_COIN_1, 1000);
    const Ref<UIExchangeBoard> board = OpenOn(0)->GetComponentInChildren<UIExchangeBoard>();
    board->Object()->FindDescendant("20001")->GetComponent<ShopItem>()->OnButton1();
    StepFrames();
    ASSERT_TRUE(board->uiBuyQuantity->Object()->ActiveInHierarchy());
    // Calls the hook directly, as the push of a new day would, while the popup is open. A quantity
    // chosen under the old limits must not stay on screen.
    PushHooks::eventLimitsReset();
    StepFrames();
    EXPECT_FALSE(board->uiBuyQuantity->Object()->ActiveInHierarchy());
}

// One of each kind in flight

namespace {

/// The festival player beside the local server: a raffle with its first three slots undrawn, a lap of the dice board
/// behind them, with a few of each coin.
class EventBoardsOnlineTest : public OnlineTest {
protected:
    EventBoardsOnlineTest() {
        // The tables have to be there before the game is entered, and the manager is loaded before
        // the first frames run.
        LoadSampleTables();
        EnterGame("festival", R"({"points": {"EVENT_COIN_3_DICE": 5}})");
        UGUIManager::LoadManager();
        StepFrames();
        InterEvent::_dicEvent.clear();
        InterEvent::_open = true;
        // Hooked up last, so that requests from entering the game aren't counted.
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }
    ~EventBoardsOnlineTest() override { Network::Packets().WatchRequests({}); }

    int Sent(int32_t replyId) const { return static_cast<int>(std::ranges::count(asked, replyId)); }

    std::vector<int32_t> asked;
};

} // namespace

TEST_F(EventBoardsOnlineTest, ASecondThrowDrawOrLapClaimWaitsForTheReplyToTheFirst) {
    // The server keeps its replies.
    for (const char* request : {"EVENT_DICE_REWARD", "EVENT_GACHA", "EVENT_DICE_CONDITION_REWARD"})
        server.Drop(request, 2);
    const Ref<InterEvent> window = UGUIManager::Open<InterEvent>();
    // Only the board of the selected tab is active, so the search must include inactive objects to
    // find both up front.
    const Ref<UIDiceBoard> dice = window->GetComponentInChildren<UIDiceBoard>(Inactive::Include);
    const Ref<UIRaffleBoard> raffle = window->GetComponentInChildren<UIRaffleBoard>(Inactive::Include);
    const struct {
        const char* kind;
        int32_t tab;
        int32_t replyId;
        // Called with 0 and then 1. Draws and claims use the number to pick a different slot or
        // reward, so the second request is held back because one is pending and not because it
        // repeats the first.
        std::function<void(int32_t nth)> ask;
    } kinds[] = {
        {"throw", 2, kThrow,
         [&](int32_t) {
             dice->OnClickPlay();
             // A throw is sent only after the marker has moved, so the clock has to pass that
             // point before the requests are counted.
             StepSeconds(2.1);
         }},
        {"draw", 1, kDraw, [&](int32_t nth) { raffle->_dicItem.at(nth)->OnClickItem({}); }},
        {"lap claim", 2, kLapClaim, [&](int32_t nth) { dice->_dicReward.at(351 + nth)->OnReceive(); }},
    };
    for (const auto& kind : kinds) {
        window->OnTab(kind.tab);
        StepFrames();
        kind.ask(0);
        StepFrames(2);
        // The replies to earlier kinds are still outstanding at this point. The first draw and the
        // first claim must go out nevertheless, since the waiting applies within one kind.
        ASSERT_EQ(Sent(kind.replyId), 1) << kind.kind;
        kind.ask(1);
        StepFrames(2);
        EXPECT_EQ(Sent(kind.replyId), 1) << kind.kind << ": the second waits";
    }
}
