/*
 * Plays whole exchanges between the arena's lobby and a server that the tests act out themselves:
 * a click sends a request, the fixture notes the reply id it waits for, and a handmade reply is
 * delivered through the packet manager. What follows is then read from the window, from the
 * player's data and from the match info in the game data. Matches need a fixed order: auto
 * matching on, the match begun, 3.5 seconds stepped, then the reply. Player, tables and game data
 * outlive a single lobby, so tickets and changed rows are put back between runs.
 */
#include "engine/base/Random.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "modes/pvp/InterPVP.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/PvpPackets.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/Replies.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ContestRows.h"
#include "ui/UITest.h"
#include "ui/lists/UIReuseScrollContainer.h"

#include <algorithm>

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using namespace Zelqor::Struct;

namespace {

/// The arena's lobby over the sample tables, without a server: the requests are counted as they go out. The sample
/// leagues 1 to 5 are all of the first season; league k's one-time reward has the id k - 1, and the first has none.
class ArenaLobbyTest : public UITest {
protected:
    ArenaLobbyTest() {
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
        MessageBox::Inst()->SetEnabled(false);
        player->llPoint.TrySet(PVP_TICKET, 4);
    }
    ~ArenaLobbyTest() override {
        // The watcher holds this fixture's address and writes to its list, so it has to go before
        // the fixture does.
        Network::Packets().WatchRequests({});
        game->SetPvpInfo(nullptr);
    }

    /// The player's league, with the states of the rewards 1, 2 ... in order.
    void Stand(uint32_t league, const std::vector<int32_t>& rewards) {
        // Ids count up from 1, so a reward sits at the index one below its id: {2, 1} gives reward
        // 1 the state 2 and reward 2 the state 1. In these tests 1 is claimable and 2 is claimed.
        const auto data = MakeShared<_PVP_DATA>();
        data->nLeague = league;
        uint32_t id = 0;
        for (const int32_t state : rewards)
            data->PvpReward.Add(MakeShared<_PVP_REWARD>(_PVP_REWARD{.nID = ++id, .eReward = state}));
        player->PvpData = data;
    }

    /// The opponent's stats that a match granted with these tickets rolls, after so many draws of the logic's stream.
    std::vector<std::string> RivalStats(int32_t drawsBefore, int64_t tickets) {
        // The previous call's reply overwrote the ticket count, so every call starts again from 4.
        player->llPoint.TrySet(PVP_TICKET, 4);
        const auto lobby = UGUIManager::Open<InterPVP>();
        lobby->OnClickAuto(true);
        lobby->AutoMatching();
        StepSeconds(3.5);
        // Seeded after the wait, so that draws made while matching was under way can't shift the
        // stream. From here the reply meets it exactly drawsBefore draws in.
        Random::Seed(1);
        for (int32_t i = 0; i < drawsBefore; ++i)
            Random::Range(0, 100);
        const auto reply = Replies::Answered<_PACKET_RESPONSE_PVP_MATCH>(1);
        reply->llTicket = tickets;
        reply->myranking = 30;
        reply->playerid = 910007;
        // Six recognisable values, so that a caller can tell rolled stats from those the reply
        // brought.
        reply->LastAbility = {"1", "1", "1", "1", "1", "1"};
        Replies::Deliver(reply);
        lobby->OnClickAuto(false);
        lobby->OnClose();
        const auto& rival = GameData::Inst()->PvpInfo()->targetInfo;
        return {rival->LastAbility.begin(), rival->LastAbility.end()};
    }

    int32_t Asked(int32_t replyId) const { return static_cast<int32_t>(std::ranges::count(asked, replyId)); }

    static Ref<SceneObject> In(std::string_view name) {
        return UGUIManager::GetUI<InterPVP>()->Object()->FindDescendant(name);
    }

    /// The league rows in the pool, by league.
    static std::vector<Ref<UIPvpProfile>> LeagueRows() {
        std::vector<Ref<UIPvpProfile>> rows;
        for (const auto& row : In("listLeague")->GetComponentsInChildren<UIPvpProfile>())
            rows.push_back(row);
        // A reused row can show any league, so the order of the children says nothing about the
        // order of the leagues. Rows may also be inactive, which callers check for themselves.
        std::ranges::sort(rows, {}, [](const auto& row) { return row->leagueID; });
        return rows;
    }

    /// The first season's tab, as the player opens it.
    static void ShowSeason() {
        In("tabRanking")->GetComponent<Toggle>()->SetIsOn(true);
        In("tabSeason1")->GetComponent<Toggle>()->SetIsOn(true);
        StepFrames(2);
    }

    std::vector<int32_t> asked;
};

TEST_F(ArenaLobbyTest, ASeasonTabOpensOnTheFirstClaimableOrOwnLeagueElseTheLastBelowIt) {
    // Leagues 6 to 14, without rewards, make the season longer than the view.
    auto& leagues = TableManager::instance().mTablePvp;
    const auto last = leagues.Values().Find([](const auto& row) { return row->dwID == 5; });
    for (uint32_t id = 6; id <= 14; ++id) {
        // A copy, so the changes below leave league 5 as it is while the new league keeps its
        // season.
        const auto row = MakeShared<_TABLE_PVP>(*last);
        row->dwID = id;
        row->dwLeague_Add_Reward1 = 0;
        leagues.Set(id, row);
    }
    UGUIManager::Open<InterPVP>();
    ShowSeason();
    const auto list = In("listLeague")->GetComponent<UIReuseScrollContainer>();
    ASSERT_EQ(list->ItemCount(), 14);
    // The furthest the list can scroll: all 14 rows without the gap after the last, less one view.
    const int32_t lastStart = list->GetContentSize(14, /*skipLastSpace=*/true) - list->ViewSize();
    // Keeps the expected starts 0 to 3 clear of the end stop. Otherwise several cases would share
    // one clamped position and prove nothing.
    ASSERT_GT(lastStart, list->GetContentSize(4));
    struct Case {
        uint32_t league;
        std::vector<int32_t> rewards;
        // The index of the row expected at the top, which is its league less one.
        int32_t first;
    };
    // In order: reward 2 is claimable, so league 3 at index 2; all are claimed, so the player's
    // own league 4 at index 3; reward 1 is claimable, so league 2 at index 1, ahead of the own
    // league; league 99 has no row, so the last one, 14, at index 13, held back by the end stop;
    // league 0 has nothing below it, so the top.
    for (const auto& [league, rewards, first] :
         {Case{4, {2, 1}, 2}, Case{4, {2, 2, 2}, 3}, Case{4, {1}, 1}, Case{99, {2, 2, 2, 2}, 13}, Case{0, {}, 0}}) {
        Stand(league, rewards);
        ShowSeason();
        EXPECT_EQ(list->GetContentPosition(), std::min(list->GetContentSize(first), lastStart)) << league;
        // The rows above stay within reach.
        list->ScrollTo(0);
        StepFrames(2);
        EXPECT_TRUE(std::ranges::any_of(LeagueRows(), [](const auto& row) {
            return row->leagueID == 1 && row->Object()->ActiveSelf();
        })) << league;
    }
}

TEST_F(ArenaLobbyTest, AClaimMarksItsLeagueAndTheSeasonLosesItsMarkWhileARefusalChangesNothing) {
    Stand(4, {2, 1, 0});
    UGUIManager::Open<InterPVP>();
    const auto mark = In("tabSeason1")->FindDescendant("goMarkNew");
    EXPECT_TRUE(mark->ActiveSelf());
    ShowSeason();
    // League 3 holds the reward 2, the one to claim.
    const auto rows = LeagueRows();
    const auto row = std::ranges::find_if(rows, [](const auto& each) { return each->leagueID == 3; });
    ASSERT_NE(row, rows.end());
    (*row)->OnClickReward(0);
    (*row)->OnClickReward(0);
    EXPECT_EQ(Asked(_PACKET_REQUEST_PVP_REWARD::kReplyId), 1); // One claim at a time.

    // Carries the same reward and state as the grant further down, so the negative result alone
    // must keep it from being applied. Its nLeague is the reward's id 2, not the league 3 of the
    // row.
    const auto refused = Replies::Answered<_PACKET_RESPONSE_PVP_REWARD>(-6);
    refused->nLeague = 2;
    refused->eReward = 2;
    Replies::Deliver(refused);
    EXPECT_EQ(player->PvpData->PvpReward[1]->eReward, 1);
    EXPECT_TRUE(mark->ActiveSelf());

    (*row)->OnClickReward(0);
    // The refusal ended the pending claim, so the same row may ask again and the count goes from 1
    // to 2.
    EXPECT_EQ(Asked(_PACKET_REQUEST_PVP_REWARD::kReplyId), 2);
    const auto granted = Replies::Answered<_PACKET_RESPONSE_PVP_REWARD>(1);
    granted->nLeague = 2;
    granted->eReward = 2;
    Replies::Deliver(granted);
    EXPECT_EQ(player->PvpData->PvpReward[1]->eReward, 2);
    // The states are now 2, 2 and 0. A reward still at 0 doesn't keep the mark lit.
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(InterPVP::BadgeCheckPVPReward({}));
}

TEST_F(ArenaLobbyTest, AGrantedMatchStoresTheOpponentAndTheFighterRowFollowsTheRanking) {
    auto& fighters = TableManager::instance().mTablePvpPlayer;
    const float near = fighters.Find(1)->fSkillDownValue;
    // Halving the second row's factor makes it differ from the first, so the factor found after a
    // match tells which row was picked.
    const float kept = std::exchange(fighters.Find(2)->fSkillDownValue, near / 2);
    // Rankings 11 and 12 lie on either side of the border between fighter rows 1 and 2.
    for (const auto& [ranking, factor] : {std::pair{11, near}, std::pair{12, near / 2}}) {
        const auto lobby = UGUIManager::Open<InterPVP>();
        lobby->OnClickAuto(true);
        lobby->AutoMatching();
        // The match state runs from 1 while searching to 2 once the wait is over and 3 after a
        // grant; a refusal brings it back to 0.
        EXPECT_EQ(lobby->MatchState(), 1);
        StepSeconds(3.5);
        ASSERT_EQ(lobby->MatchState(), 2);
        const auto reply = Replies::Answered<_PACKET_RESPONSE_PVP_MATCH>(1);
        reply->llTicket = 3;
        reply->myranking = ranking;
        reply->playerid = 910007;
        reply->szNickName = "Wren";
        Replies::Deliver(reply);
        EXPECT_EQ(lobby->MatchState(), 3) << ranking;
        EXPECT_EQ(player->llPoint.At(PVP_TICKET), 3);
        const auto info = game->PvpInfo();
        ASSERT_TRUE(info && info->targetInfo);
        EXPECT_EQ(info->targetInfo->szNickName, "Wren");
        EXPECT_EQ(info->targetInfo->nPlayerID, 910007u);
        EXPECT_FLOAT_EQ(info->skillDownValue, factor) << ranking;
        lobby->OnClickAuto(false);
        lobby->OnClose();
        player->llPoint.TrySet(PVP_TICKET, 4);
    }
    // The table is shared, so the row gets its own factor back.
    fighters.Find(2)->fSkillDownValue = kept;

    // A refusal goes back to the start with the reply's tickets.
    const auto lobby = UGUIManager::Open<InterPVP>();
    lobby->OnClickAuto(true);
    lobby->AutoMatching();
    StepSeconds(3.5);
    const auto refused = Replies::Answered<_PACKET_RESPONSE_PVP_MATCH>(-7);
    refused->llTicket = 2;
    Replies::Deliver(refused);
    EXPECT_EQ(lobby->MatchState(), 0);
    EXPECT_EQ(player->llPoint.At(PVP_TICKET), 2);
    EXPECT_TRUE(In("buttonMatch")->ActiveSelf());
}

TEST_F(ArenaLobbyTest, TheDuelsStatsHangOnTheMatchAloneNotOnHowManyDrawsCameBefore) {
    const std::vector<std::string> stats = RivalStats(0, 3);
    ASSERT_THAT(stats, testing::SizeIs(6));
    // If the reply's own values were kept, the comparisons of equal stats below would hold without
    // any roll.
    EXPECT_NE(stats[0], "1");
    for (const int32_t drawsBefore : {1, 7, 250})
        EXPECT_EQ(RivalStats(drawsBefore, 3), stats) << drawsBefore;
    // Another match is another duel.
    EXPECT_NE(RivalStats(0, 2), stats);
}

} // namespace
