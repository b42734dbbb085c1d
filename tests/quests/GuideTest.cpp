/*
 * Drives the contents guide window through its own handlers and checks what its cards show, which
 * goals are claimed and where its list stands. One fixture sets goal states directly in the
 * player's data and delivers replies by hand; the other plays against a local server that can hold
 * or refuse a reply. In both, a claim marks goals complete at once and a refusal puts them back,
 * so the checks read goal states before and after the reply. Card groups are static and outlive a
 * window, so each fixture clears them before and after a test.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/PacketIds.h"
#include "protocol/packets/contents/QuestPackets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/guide/InterContentsGuide.h"
#include "quests/guide/UIContentsGuide.h"
#include "quests/guide/UIContentsGuideFilter.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/Replies.h"
#include "support/SamplePlayer.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/UITest.h"
#include "ui/buttons/ButtonPrice.h"

using namespace Zelqor::Enum;
using Zelqor::Packet::_PACKET_RESPONSE_GUIDE_QUEST_REWARD;
using Zelqor::Struct::_GUIDE_QUEST_DATA;

namespace {

// The sample world's first tab: two cards of three goals, the first card under filter 11, the second under 12.
constexpr uint32_t kFirstCard[] = {1101, 1102, 1103};
constexpr uint32_t kSecondCard[] = {1201, 1202, 1203};
constexpr int32_t kFirstFilter = 11;

// Runs without a server: a reply arrives only when a test delivers one, so the state between a
// claim and its answer can be checked at leisure.
class GuideTest : public UITest {
protected:
    GuideTest() {
        InterContentsGuide::ClearCardGroups();
        player->GuideQuestData = {};
        // Each goal in the table starts with a record in state NONE, so a test only has to set the
        // goals it cares about.
        for (const Shared<_TABLE_CONTENTS_GUIDE>& row : TableManager::instance().mTableContentsGuide.Values())
            records[row->dwID] = Give(row->dwID, GUIDEQUESTSTATE_NONE);
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }
    ~GuideTest() override {
        // The watcher captures this fixture and writes to its list, so it must be gone before the
        // fixture is.
        Network::Packets().WatchRequests({});
        UGUIManager::RemoveUI<InterContentsGuide>();
        InterContentsGuide::ClearCardGroups();
        MessageBox::Clear();
        for (const uint32_t goal : added)
            TableManager::instance().mTableContentsGuide.Remove(goal);
    }

    /// A goal of the test's own, taken out of the shared table again at the end.
    void AddGoal(uint32_t id, int32_t tab, int32_t card) {
        // The id must be new to the table, because the destructor removes it by id and would
        // otherwise take a sample row away from later tests. Callers add their goals before
        // opening the window.
        TableManager::instance().mTableContentsGuide.Set(
            id, MakeShared<_TABLE_CONTENTS_GUIDE>(_TABLE_CONTENTS_GUIDE{
                    .dwID = id, .dwTabGroup = tab, .dwCardGroup = card, .dwCardConditionValue = {1, 0}}));
        records[id] = Give(id, GUIDEQUESTSTATE_NONE);
        added.push_back(id);
    }
    static Ref<ContentsGuideSubItem> RowOf(const Ref<InterContentsGuide>& window, uint32_t goal) {
        for (const Ref<ListCell>& cell : window->uiContentsGuide->scroller->Scroller()->ActiveCells())
            for (const Ref<ContentsGuideSubItem>& row : cell.As<ContentsGuideItem>()->contentsGuideSubItems)
                if (row->contentsGuideID == goal)
                    return row;
        return nullptr;
    }

    // The same record goes to the player's data and to the caller. Changing it through the
    // returned pointer changes what the guide reads, and a claim made by the guide shows up in it.
    Shared<_GUIDE_QUEST_DATA> Give(uint32_t id, eGUIDEQUESTSTATE state) {
        auto record = MakeShared<_GUIDE_QUEST_DATA>(_GUIDE_QUEST_DATA{.nQuestID = id, .nQuestState = state});
        player->GuideQuestData.Add(record);
        return record;
    }
    // Each goal must already have a record, from the table or from AddGoal; an unknown id would
    // create an empty pointer in the map and dereference it.
    void Set(std::initializer_list<uint32_t> goals, eGUIDEQUESTSTATE state) {
        for (const uint32_t goal : goals)
            records[goal]->nQuestState = state;
    }
    Ref<InterContentsGuide> Open() {
        const Ref<InterContentsGuide> window = UGUIManager::Open<InterContentsGuide>();
        StepFrames();
        return window;
    }
    /// The goal rows that the shown cards draw, card by card.
    static std::string Shown(const Ref<InterContentsGuide>& window) {
        std::vector<std::string> cards;
        for (const Ref<ListCell>& cell : window->uiContentsGuide->scroller->Scroller()->ActiveCells()) {
            const auto card = cell.As<ContentsGuideItem>();
            std::vector<std::string> goals;
            // A card keeps its row objects whether or not it uses them, so only active rows count
            // as drawn. A folded card gives its number and nothing after the colon, as in "1:".
            for (const Ref<ContentsGuideSubItem>& row : card->contentsGuideSubItems)
                if (row->Object()->ActiveSelf())
                    goals.push_back(std::to_string(row->contentsGuideID));
            cards.push_back(Format("{0}:{1}", card->groupKey.second, Strings::Join(goals, ",")));
        }
        return Strings::Join(cards, " ");
    }
    static void Filter(const Ref<InterContentsGuide>& window, std::vector<int32_t> keys, bool confirm) {
        window->OnFilter();
        // The keys are written straight into the choice for the open tab, as if picked by hand.
        // Closing without confirming leaves them there but does not apply them to the cards.
        window->uiContentsGuideFilter->filters[window->uiContentsGuide->tabGroup] = std::move(keys);
        if (confirm)
            window->uiContentsGuideFilter->OnButton();
        else
            window->uiContentsGuideFilter->OnClose();
        StepFrames();
    }

    // Records by goal id, shared with the player's data.
    std::map<uint32_t, Shared<_GUIDE_QUEST_DATA>> records;
    // The reply ids of the requests sent, in order; tests clear it just before the step they want
    // to measure.
    std::vector<int32_t> asked;
    // Goals to take out of the shared table at the end.
    std::vector<uint32_t> added;
};

} // namespace

TEST_F(GuideTest, OpensOnTheFirstCardWithAGoalToClaimOrElseOneToReachOrElseAtTheEnd) {
    // REGIST marks a goal that is reached and waits to be claimed. Goal 1201 sits on the second
    // card, so the list should jump to index 1, past a first card whose goals are all still NONE.
    Set({kSecondCard[0]}, GUIDEQUESTSTATE_REGIST);
    Ref<InterContentsGuide> window = Open();
    EXPECT_EQ(window->tab, 1);
    EXPECT_EQ(window->uiContentsGuide->JumpIndex(), 1);
    EXPECT_TRUE(window->buttonReceiveAll->Interactable());
    EXPECT_EQ(Shown(window), "1:1101,1102,1103 2:1201,1202,1203");

    // Every goal claimed: the cards start folded and the list stands at its end.
    UGUIManager::RemoveUI<InterContentsGuide>();
    // Without this the second window would reuse the groups of the first, with their old fold
    // state.
    InterContentsGuide::ClearCardGroups();
    Set({1101, 1102, 1103, 1201, 1202, 1203}, GUIDEQUESTSTATE_COMPLETE);
    window = Open();
    const UIContentsGuide& list = *window->uiContentsGuide;
    // With no goal left to claim or to reach both indexes are -1, and the jump falls back to 2,
    // the number of cards, one past the last index.
    EXPECT_EQ(std::tuple(list.noneIndex, list.rewardIndex, list.JumpIndex()), std::tuple(-1, -1, 2));
    EXPECT_EQ(Shown(window), "1: 2:");
    EXPECT_FALSE(window->buttonReceiveAll->Interactable());
    const Ref<ListView> view = list.scroller->Scroller();
    EXPECT_EQ(view->ScrollPosition(), view->ScrollSize());
}

TEST_F(GuideTest, ClaimAllTakesTheFilteredGoalsTooAndARefusalGivesThemBack) {
    // One goal on each card: filter 11 then hides the second card, and 1202 must be claimed
    // although it is not shown.
    Set({kFirstCard[0], kSecondCard[1]}, GUIDEQUESTSTATE_REGIST);
    const Ref<InterContentsGuide> window = Open();
    Filter(window, {kFirstFilter}, true);
    EXPECT_EQ(Shown(window), "1:1101,1102,1103");
    EXPECT_TRUE(IsShown("goActiveFilter"));

    // Drops whatever was requested while opening and filtering, so the comparison proves that one
    // request covers both goals.
    asked.clear();
    window->OnReceiveAll();
    EXPECT_EQ(asked, std::vector{Zelqor::Protocol::_PACKET_RESPONSE_GUIDE_QUEST_REWARD_ID});
    // No reply has been delivered yet: the goals turn complete as the claim goes out.
    EXPECT_EQ(records[kFirstCard[0]]->nQuestState, GUIDEQUESTSTATE_COMPLETE);
    EXPECT_EQ(records[kSecondCard[1]]->nQuestState, GUIDEQUESTSTATE_COMPLETE);
    EXPECT_FALSE(window->buttonReceiveAll->Interactable());
    // Nothing left to claim: nothing goes out.
    asked.clear();
    window->OnReceiveAll();
    EXPECT_TRUE(asked.empty());

    // A negative result refuses the claim still pending from the first call. Both goals must
    // return to REGIST, the hidden one included, and the button must work again.
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_GUIDE_QUEST_REWARD>(-6));
    StepFrames();
    EXPECT_EQ(records[kFirstCard[0]]->nQuestState, GUIDEQUESTSTATE_REGIST);
    EXPECT_EQ(records[kSecondCard[1]]->nQuestState, GUIDEQUESTSTATE_REGIST);
    EXPECT_TRUE(window->buttonReceiveAll->Interactable());

    // The refused claim must not block a new one; this time the reply is positive and the goal
    // stays complete.
    window->OnReceiveAll();
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_GUIDE_QUEST_REWARD>(1));
    EXPECT_EQ(records[kFirstCard[0]]->nQuestState, GUIDEQUESTSTATE_COMPLETE);
}

TEST_F(GuideTest, FiltersAndFoldsKeepToTheirTabAndAConfirmedFilterUnfolds) {
    const Ref<InterContentsGuide> window = Open();
    // A filter that no goal of a card matches leaves the card out; no keys bring every goal back in table order.
    Filter(window, {12}, true);
    EXPECT_EQ(Shown(window), "2:1201,1202,1203");
    Filter(window, {}, true);
    EXPECT_EQ(Shown(window), "1:1101,1102,1103 2:1201,1202,1203");
    EXPECT_FALSE(IsShown("goActiveFilter"));

    // Chosen but not confirmed: the cards stay, and the mark follows the choice at the next tab change.
    Filter(window, {kFirstFilter}, false);
    EXPECT_EQ(Shown(window), "1:1101,1102,1103 2:1201,1202,1203");
    // Toggles count from 0 and tabs from 1, so toggle 1 opens tab 2. That tab has no keys of its
    // own, so the mark goes out, and it returns with tab 1, whose unconfirmed key 11 was kept.
    window->toggleGroup[1]->SetIsOn(true);
    EXPECT_EQ(window->tab, 2);
    EXPECT_FALSE(IsShown("goActiveFilter"));
    window->toggleGroup[0]->SetIsOn(true);
    EXPECT_TRUE(IsShown("goActiveFilter"));

    // Fold-all folds the cards that the filter hides too, and the next confirmed filter unfolds them.
    Filter(window, {kFirstFilter}, true);
    window->OnFold();
    EXPECT_EQ(TextOf("textFold"), Localize("UI_InGame_ContentsGuide_03"));
    // Groups are keyed by tab and card. Card 2 is hidden by filter 11 here, so its fold flag can
    // only be read from the group, not from a cell.
    EXPECT_TRUE(InterContentsGuide::CardGroups->Find({1, 2})->fold);
    Filter(window, {}, true);
    EXPECT_EQ(Shown(window), "1:1101,1102,1103 2:1201,1202,1203");
    EXPECT_EQ(TextOf("textFold"), Localize("UI_InGame_ContentsGuide_02"));

    // One card folds by itself.
    const auto card = window->uiContentsGuide->scroller->Scroller()->CellAt(0).As<ContentsGuideItem>();
    card->OnFold();
    StepFrames();
    EXPECT_EQ(Shown(window), "1: 2:1201,1202,1203");
}

TEST_F(GuideTest, FoldingOneCardKeepsTheListsPlace) {
    // Enough cards for the list to scroll.
    for (int32_t card = 3; card <= 8; ++card)
        for (uint32_t goal = 1; goal <= 3; ++goal)
            AddGoal(1900 + static_cast<uint32_t>(card) * 10 + goal, 1, card);
    const Ref<InterContentsGuide> window = Open();
    const Ref<ListView> view = window->uiContentsGuide->scroller->Scroller();
    // With nothing to scroll, the place would be 0 before and after, and the last check would pass
    // without proving anything.
    ASSERT_GT(view->ScrollSize(), 100.0f);
    // Halfway leaves room on both sides, so a list that jumped to its start or its end on folding
    // would be noticed.
    const float place = view->ScrollSize() / 2;
    view->SetScrollPosition(place);
    StepFrames();
    const auto card = view->ActiveCells().back().As<ContentsGuideItem>();
    card->OnFold();
    StepFrames();
    EXPECT_TRUE(InterContentsGuide::CardGroups->Find(card->groupKey)->fold);
    EXPECT_FLOAT_EQ(view->ScrollPosition(), place);
}

TEST_F(GuideTest, TheRedDotReadsTabGroupsAndPassesOverOtherArguments) {
    // Goal 2101 belongs to tab 2, and no window is opened: the check must work from the tables and
    // records alone. One matching tab is enough, so "1" and "2" together light the dot, while "x"
    // and "two" are not numbers and count for nothing.
    Set({2101}, GUIDEQUESTSTATE_REGIST);
    for (const auto& [arguments, expected] : std::vector<std::pair<BadgeManager::Arguments, bool>>{
             {{"1"}, false}, {{"2"}, true}, {{"x", "3"}, false}, {{"1", "2"}, true}, {{"two"}, false}}) {
        EXPECT_EQ(InterContentsGuide::BadgeCheckContentsGuide(arguments), expected) << Strings::Join(arguments, " ");
    }
}

TEST_F(GuideTest, ACardDrawsNoMoreGoalsThanItHasRows) {
    for (uint32_t goal = 1; goal <= 8; ++goal)
        AddGoal(3900 + goal, 3, 9);
    const Ref<InterContentsGuide> window = Open();
    window->toggleGroup[2]->SetIsOn(true);
    StepFrames();
    const Ref<ContentsGuideScroller> scroller = window->uiContentsGuide->scroller;
    const size_t rows = scroller->baseCell->contentsGuideSubItems.size();
    // The card must have fewer rows than goals, or the cap would not be put to the test.
    ASSERT_LT(rows, 8u);
    // Index 1 is the added card. Its height must follow the rows: if a card had five, it would be
    // the base height plus five row heights, not eight.
    EXPECT_EQ(scroller->GetCellViewSize(*scroller->Scroller(), 1),
              scroller->heightCell + scroller->heightCellSub * rows);
}

namespace {

/// The guide beside the local server, which holds the player's goals.
class GuideOnlineTest : public OnlineTest {
protected:
    GuideOnlineTest() {
        LoadSampleTables();
        EnterGame("rich");
        UGUIManager::LoadManager();
        StepFrames(2);
        // Groups left by an earlier test would not match the goals of the player who has just
        // entered.
        InterContentsGuide::ClearCardGroups();
    }
    ~GuideOnlineTest() override {
        UGUIManager::RemoveUI<InterContentsGuide>();
        InterContentsGuide::ClearCardGroups();
    }

    /// The shown goal rows whose goals wait to be claimed.
    static std::vector<Ref<ContentsGuideSubItem>> Claimable(const Ref<InterContentsGuide>& window) {
        std::vector<Ref<ContentsGuideSubItem>> rows;
        // Only active cells are searched, so a claimable goal that is scrolled out of view is not
        // returned.
        const auto& records = GameData::Inst()->UserData()->GuideQuestData;
        for (const Ref<ListCell>& cell : window->uiContentsGuide->scroller->Scroller()->ActiveCells())
            for (const Ref<ContentsGuideSubItem>& row : cell.As<ContentsGuideItem>()->contentsGuideSubItems)
                if (row->Object()->ActiveSelf() &&
                    Zelqor::Extensions_Struct::FindRewardState(records, row->contentsGuideID) == GUIDEQUESTSTATE_REGIST)
                    rows.push_back(row);
        return rows;
    }
    // Looks the state up afresh on each call, so it holds no record that a reply might replace.
    static int32_t StateOf(uint32_t goal) {
        return Zelqor::Extensions_Struct::FindRewardState(GameData::Inst()->UserData()->GuideQuestData, goal);
    }
};

} // namespace

TEST_F(GuideOnlineTest, OneClaimAtATimeSoThatARefusedClaimAllGivesItsGoalsBack) {
    const Ref<InterContentsGuide> window = UGUIManager::Open<InterContentsGuide>();
    ASSERT_TRUE(AwaitServer([&] { return window->IsOpened(); }));
    StepFrames(2);
    const std::vector<Ref<ContentsGuideSubItem>> rows = Claimable(window);
    ASSERT_GE(rows.size(), 2u);
    // The id is kept apart from its row, since a redraw may give the row another goal.
    const uint32_t other = rows[1]->contentsGuideID;

    // The server holds its reply to a single claim: neither a claim-all nor another claim goes out meanwhile.
    server.Drop("GUIDE_QUEST_REWARD");
    rows[0]->OnReward();
    ASSERT_TRUE(AwaitServer([&] { return server.Count("GUIDE_QUEST_REWARD") == 1; }));
    window->OnReceiveAll();
    rows[1]->OnReward();
    // Gives a wrongly sent request time to reach the server before the count is read.
    StepFrames(3);
    EXPECT_EQ(server.Count("GUIDE_QUEST_REWARD"), 1);
    // The blocked claim-all must not have marked this goal complete either, as no reply would come
    // to give it back.
    EXPECT_EQ(StateOf(other), GUIDEQUESTSTATE_REGIST);
    EXPECT_TRUE(rows[1]->buttonReward->button->Object()->ActiveSelf());
    // Stands in for the held reply and ends the single claim, which frees the way for the next
    // one.
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_GUIDE_QUEST_REWARD>(1));
    EXPECT_FALSE(InterContentsGuide::IsClaiming());

    // Then a claim-all goes, and its refusal reaches it: the goals wait to be claimed again.
    server.Refuse("GUIDE_QUEST_REWARD", -1);
    window->OnReceiveAll();
    // Read before the refusal is handled, which shows that the claim-all really took the goal this
    // time.
    EXPECT_EQ(StateOf(other), GUIDEQUESTSTATE_COMPLETE);
    ASSERT_TRUE(AwaitServer([] { return !InterContentsGuide::IsClaiming(); }));
    StepFrames(2);
    // Two in all: the single claim and the claim-all, with nothing from the two blocked attempts.
    EXPECT_EQ(server.Count("GUIDE_QUEST_REWARD"), 2);
    EXPECT_EQ(StateOf(other), GUIDEQUESTSTATE_REGIST);
}
