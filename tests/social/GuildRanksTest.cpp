/*
 * Checks the guild lottery, the member ranking with its rewards, and the ranking between guilds.
 * The first part feeds hand-built records and JSON replies to static functions; the second shows
 * the same features as widgets over a guild kept in InterGuildMember. Order matters in both:
 * points must be ranked before they are arranged, a lottery table set up before it is counted, and
 * a guild kept before the view reads it. After a change of guild the tests call UpdateData and
 * step frames before they look at the screen.
 */
#include "engine/time/Time.h"
#include "engine/widgets/graphics/Text.h"
#include "net/web/WebReply.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/GuildData.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/lottery/UIGuildMemberDiamondPick.h"
#include "social/guild/ranking/UIGuildMemberRanking.h"
#include "social/guild/ranking/UIGuildRanking.h"
#include "support/ExpectLog.h"
#include "support/SamplePlayer.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/GuildRows.h"
#include "ui/UITest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace Zelqor::Struct;
using namespace Zelqor::Enum;
using Network::WebReply;

namespace {

// A pick of 0 means the member has not drawn yet; a positive pick is the tier drawn.
Shared<_GUILD_MEMBER_DATA> GuildMember(int32_t id, eGUILD_MEMBER_GRADE grade, int32_t pick = 0, int64_t points = 0) {
    auto member = MakeShared<_GUILD_MEMBER_DATA>();
    member->nPlayerID = id;
    member->eMemberGrade = grade;
    member->nPickIndex = pick;
    member->llPoint = points;
    return member;
}

// Rank is left unset here, because UpdateRank is what fills it in.
Shared<_GUILD_POINT_RANK> Entry(int32_t id, int64_t points) {
    auto entry = MakeShared<_GUILD_POINT_RANK>();
    entry->nPlayerID = id;
    entry->llPoint = points;
    return entry;
}

// The limit names the bracket a row belongs to and the rank its place within it. Both rewards get
// the same value, so two rows count as equal when item and value match.
Shared<_TABLE_GUILD_PP_REWARD> Reward(uint32_t id, int32_t limit, int32_t rank, int32_t item, int32_t value) {
    auto row = MakeShared<_TABLE_GUILD_PP_REWARD>();
    row->dwID = id;
    row->dwRankJoinLimit = limit;
    row->dwGuild_PPRank = rank;
    row->Reward = SharedList<_TABLE_GUILD_RANK_REWARD::RewardData>{{item, value}, {2, value}};
    return row;
}

// Covers only the guilds left in the list; those moved to the three top slots do not appear.
std::vector<int32_t> Rankings(const UIGuildRanking::RankData& data) {
    std::vector<int32_t> ranks;
    for (const auto& guild : data.list)
        ranks.push_back(guild.nRanking);
    return ranks;
}

// Points follow from the ranking, so rank 5 has 995. The doubled braces come out of Format as the
// single braces of the JSON object.
std::string Guild(int32_t id, int32_t ranking) {
    return Format(R"({{"guildid": {0}, "guildname": "G{0}", "ranking": {1}, "llpoint": {2}}})", id, ranking,
                  1000 - ranking);
}

class GuildRanksTest : public SamplePlayerTest {};

/// The tabs and rows on the screen, over the guild kept.
class GuildRanksViewTest : public UITest {
protected:
    Ref<SceneObject> ShowView(std::string_view path) {
        const Ref<SceneObject> shown = Show(Format(R"(<Include src="{0}"/>)", path));
        StepFrames(2);
        return shown;
    }

    // Replaces the guild that the views read. A view already on the screen needs UpdateData to
    // take up the new one.
    static void KeepGuild(SharedList<Shared<_GUILD_MEMBER_DATA>> members, int64_t pot = 0) {
        auto guild = MakeShared<_GUILD_DATA>();
        guild->nGuildID = 7;
        guild->nSumUseDia = pot;
        guild->GuildMember = std::move(members);
        InterGuildMember::SetGuildData(guild);
    }

    // The search is limited to one parent because rows repeat the names of their texts.
    static std::string TextIn(const Ref<SceneObject>& parent, std::string_view name) {
        return parent->FindDescendant(name)->GetComponent<Text>()->GetText();
    }
};

} // namespace

// The lottery

TEST_F(GuildRanksTest, APrizeIsTheSinglePrecisionHundredthOfThePotTimesTheShareRoundedToEven) {
    struct Case {
        int64_t pot, rate, prize;
    };
    // The pot is divided by 100 and multiplied by the rate, with halves going to the even number:
    // 333 at 3 gives 9.99 and so 10, 50 at 5 gives 2.5 and so 2, 150 at 5 gives 7.5 and so 8.
    for (const Case c : {Case{333, 3, 10}, Case{50, 5, 2}, Case{150, 5, 8}, Case{0, 50, 0}, Case{1000, 0, 0},
                         // Kept in 64 bits: far past what 32 bits hold.
                         Case{40'000'000'000, 50, 20'000'000'000}})
        EXPECT_EQ(UIGuildMemberDiamondPick::Prize(c.pot, c.rate), c.prize) << c.pot << " x " << c.rate;
    // A pot that no product holds saturates rather than overflowing.
    EXPECT_EQ(UIGuildMemberDiamondPick::Prize(std::numeric_limits<int64_t>::max(), 500),
              std::numeric_limits<int64_t>::max());
}

TEST_F(GuildRanksTest, TierCountsLeaveOutApplicantsAndUnknownTiersAndStartAgainAtEachRefresh) {
    auto& tiers = TableManager::instance().mTableGuildDiamondpick;
    // Tier 9 lies outside the grid, so SetTable has to pass over it instead of writing past the
    // end.
    tiers.Set(9, MakeShared<_TABLE_GUILD_DIAMONDPICK>(_TABLE_GUILD_DIAMONDPICK{.dwID = 9, .dwDiaGetRate = 7}));
    UIGuildMemberDiamondPick::Table table{};
    std::array<bool, UIGuildMemberDiamondPick::TierCount> hasTier{};
    UIGuildMemberDiamondPick::SetTable(table, hasTier);
    // The table is shared by the whole process, so the extra row is taken out again before
    // anything else reads it.
    tiers.Remove(9);
    // Row 0 stands for members who have not drawn. It has no row in the tier table, yet it is
    // counted like the others.
    EXPECT_FALSE(hasTier[0]);
    EXPECT_TRUE(hasTier[1]);

    // Members 3 and 4 have not drawn, member 1 holds tier 1 and member 2 tier 2, which gives 2, 1
    // and 1. Applicant 5, the picks 9 and -1 and the null entry count nowhere.
    const SharedList<Shared<_GUILD_MEMBER_DATA>> members{
        GuildMember(1, eGUILD_MEMBER_GRADE_MASTER, 1),  GuildMember(2, eGUILD_MEMBER_GRADE_NORMAL, 2),
        GuildMember(3, eGUILD_MEMBER_GRADE_NORMAL),     GuildMember(4, eGUILD_MEMBER_GRADE_SUB_MASTER),
        GuildMember(5, eGUILD_MEMBER_GRADE_AWAITER, 2), GuildMember(6, eGUILD_MEMBER_GRADE_NORMAL, 9),
        GuildMember(7, eGUILD_MEMBER_GRADE_NORMAL, -1), nullptr};
    // The second pass must give the same figures; counts that were not reset would come to 4, 2
    // and 2.
    for (int refresh = 0; refresh < 2; ++refresh) {
        UIGuildMemberDiamondPick::UpdateTable(table, 1000, members);
        EXPECT_EQ(table[0][UIGuildMemberDiamondPick::kDrawn], 2);
        EXPECT_EQ(table[1][UIGuildMemberDiamondPick::kDrawn], 1);
        EXPECT_EQ(table[2][UIGuildMemberDiamondPick::kDrawn], 1);
    }
    // The share is read from the table instead of written out, so the check holds when the sample
    // data changes.
    const auto share = TableManager::instance().mTableGuildDiamondpick.Find(1)->dwDiaGetRate;
    EXPECT_EQ(table[1][UIGuildMemberDiamondPick::kPrize], UIGuildMemberDiamondPick::Prize(1000, share));
    EXPECT_EQ(table[0][UIGuildMemberDiamondPick::kPrize], 0);
}

TEST_F(GuildRanksTest, AMemberDrawsOnceAfterMoreThanADayInTheGuild) {
    // A fixed time keeps the result independent of the clock. Joining 25 hours earlier is packed
    // as 20260114 and 110000.
    const DateTime now(2026, 1, 15, 12);
    const auto joined = [&](double hoursAgo, int32_t pick) {
        auto member = GuildMember(1, eGUILD_MEMBER_GRADE_NORMAL, pick);
        const DateTime at = now - TimeSpan::FromHours(hoursAgo);
        member->fJoinTimeDate = at.Year() * 10000 + at.Month() * 100 + at.Day();
        member->fJoinTimeTime = at.Hour() * 10000 + at.Minute() * 100 + at.Second();
        return member;
    };
    EXPECT_FALSE(UIGuildMemberDiamondPick::CanDraw(joined(23, 0), now));
    // Exactly 24 hours is still too early: the limit has to be passed, not just reached.
    EXPECT_FALSE(UIGuildMemberDiamondPick::CanDraw(joined(24, 0), now));
    EXPECT_TRUE(UIGuildMemberDiamondPick::CanDraw(joined(25, 0), now));
    // Long enough in the guild, but a pick other than 0 shows that the draw is already used.
    EXPECT_FALSE(UIGuildMemberDiamondPick::CanDraw(joined(25, 3), now));
    EXPECT_FALSE(UIGuildMemberDiamondPick::CanDraw(nullptr, now));
}

// The member ranking

TEST_F(GuildRanksTest, TheMemberRankingSharesRanksPutsTheTopThreeApartAndDrawsALeaverAsAnEmptyMember) {
    auto guild = MakeShared<_GUILD_DATA>();
    for (int32_t id = 1; id <= 4; ++id)
        guild->GuildMember.Add(GuildMember(id, eGUILD_MEMBER_GRADE_NORMAL));
    // Player 9 has left the guild since.
    const SharedList<Shared<_GUILD_POINT_RANK>> entries{Entry(4, 0), Entry(2, 300), Entry(1, 500), Entry(9, 300),
                                                        Entry(3, 100)};
    // Sorts the shared list in place and then numbers it. 500 points take rank 1, both 300s share
    // rank 2, 100 takes rank 4 as rank 3 is skipped, and no points means 999.
    Zelqor::Extensions_Struct::UpdateRank(entries);
    std::vector<int32_t> ranks;
    for (const auto& entry : entries)
        ranks.push_back(entry->Rank);
    EXPECT_EQ(ranks, (std::vector<int32_t>{1, 2, 2, 4, 999}));

    // Takes the ranked entries, the guild, the player's own id and whether this week is shown. The
    // first three with points go to the top and the rest to the list.
    const auto arranged = UIGuildMemberRanking::Arrange(entries, guild, 4, true);
    ASSERT_EQ(arranged.top.size(), 3U);
    EXPECT_EQ(arranged.top[0]->nPlayerID, 1);
    EXPECT_EQ(arranged.top[2]->Rank, 2);
    ASSERT_EQ(arranged.list.size(), 2U);
    EXPECT_EQ(arranged.list[0]->nPlayerID, 3);
    EXPECT_EQ(arranged.list[0]->Rank, 4);
    EXPECT_EQ(arranged.list[1]->Rank, 999);
    // The leaver's 300 points still count: 500 + 300 + 300 + 100 + 0.
    EXPECT_EQ(arranged.total, 1200);
    // Players 2 and 9 are tied, so the test looks for the empty member anywhere in the top three
    // and does not rely on their order.
    const bool leaverShown = std::ranges::any_of(arranged.top, [](const auto& m) { return m->nPlayerID == 0; });
    EXPECT_TRUE(leaverShown);
    // Without points the own row shows only in this week's view.
    EXPECT_TRUE(arranged.showMy);
    EXPECT_FALSE(UIGuildMemberRanking::Arrange(entries, guild, 4, false).showMy);
    // Player 1 has points, so the own row shows outside this week's view too.
    EXPECT_TRUE(UIGuildMemberRanking::Arrange(entries, guild, 1, false).showMy);
    // Player 9 has points but is no longer a member, and therefore gets no own row even in this
    // week's view.
    EXPECT_FALSE(UIGuildMemberRanking::Arrange(entries, guild, 9, true).showMy);

    // With no points at all nobody reaches the top, and both entries stay in the list.
    const SharedList<Shared<_GUILD_POINT_RANK>> nobody{Entry(1, 0), Entry(2, 0)};
    Zelqor::Extensions_Struct::UpdateRank(nobody);
    const auto idle = UIGuildMemberRanking::Arrange(nobody, guild, 1, true);
    EXPECT_TRUE(idle.top.empty());
    EXPECT_EQ(idle.list.size(), 2U);
}

TEST_F(GuildRanksTest, MemberRewardRowsWithEqualRewardsShareACellAndBracketsStartAtThree) {
    const std::vector<Shared<_TABLE_GUILD_PP_REWARD>> rows{
        Reward(1, 2, 1, 1, 300),  Reward(2, 2, 2, 1, 200),  Reward(3, 5, 1, 1, 500), Reward(4, 5, 4, 1, 90),
        Reward(5, 5, 5, 1, 90),   Reward(6, 5, 6, 1, 90),   Reward(7, 5, 7, 1, 90),  Reward(8, 5, 8, 1, 50),
        Reward(9, 10, 1, 1, 800), Reward(10, 10, 2, 1, 800)};
    // One key for each limit that has a row for rank 1, in rising order.
    const auto keys = UIGuildMemberRankingReward::BuildKeys(rows);
    EXPECT_EQ(keys, (std::vector<int32_t>{2, 5, 10}));
    // Key 2 is passed over in favour of 5. When no key is large enough, as with 1 and 2 below, the
    // index falls back to 0.
    EXPECT_EQ(UIGuildMemberRankingReward::FirstIndex(keys), 1U);
    EXPECT_EQ(UIGuildMemberRankingReward::FirstIndex({1, 2}), 0U);

    // In bracket 5 the rows for ranks 4 to 7 all give 90 of the same item and merge into the first
    // of them, id 4. Ranks 1 and 8 differ and keep rows of their own.
    EXPECT_EQ(UIGuildMemberRankingReward::BuildRange(rows, 5), (std::vector<uint32_t>{3, 4, 8}));
    // BuildRange writes the last rank of a merged run into its first row. RangeText reads that
    // field, so it must be called afterwards.
    EXPECT_EQ(rows[3]->dwGuild_PPRank_last, 7);
    EXPECT_EQ(GuildRankingReward::RangeText(*rows[3]), Localize("UI_GuildRankingReward_RangePlace", 4, 7));
    EXPECT_EQ(GuildRankingReward::RangeText(*rows[7]), Localize("UI_Rangking7", 8));
    EXPECT_EQ(UIGuildMemberRankingReward::BuildRange(rows, 10), (std::vector<uint32_t>{9}));
    EXPECT_TRUE(UIGuildMemberRankingReward::BuildRange(rows, 3).empty());

    // Without rank-1 rows there is no bracket to show.
    EXPECT_TRUE(UIGuildMemberRankingReward::BuildKeys({rows[1], rows[3]}).empty());
}

TEST_F(GuildRanksTest, AGuildRewardRowNamesOneRankARangeOrAnOpenEnd) {
    const auto text = [](int32_t first, int32_t last) {
        return GuildRankingReward::RangeText(_TABLE_GUILD_RANK_REWARD{.dwGuild_Rank1 = first, .dwGuild_Rank2 = last});
    };
    EXPECT_EQ(text(1, 1), Localize("UI_Rangking7", 1));
    EXPECT_EQ(text(4, 10), Localize("UI_GuildRankingReward_RangePlace", 4, 10));
    // A last rank of 0 marks a row without an upper end, shown by the tilde after the first rank.
    EXPECT_EQ(text(11, 0), Localize("UI_Rangking7", 11) + "~");
}

// The guild ranking

TEST_F(GuildRanksTest, RankedGuildsComeFirstAndTheFirstThreeRanksTakeTheTopSlots) {
    UIGuildRanking::RankData data;
    const auto reply = WebReply::Parse(Format(R"({{"guildid": 7, "guildname": "Mine", "ranking": 5, "point": 12,
        "llpoint": 34, "rankingdata": [{0}, {1}, {2}, {3}, {4}]}})",
                                              Guild(2, 2), Guild(1, 1), Guild(8, 0), Guild(5, 5), Guild(3, 3)));
    // The reply lists its guilds out of order. Ranks 1 to 3 move to the slots, 5 stays in the
    // list, and the unranked guild with ranking 0 goes last, although 0 is the smallest number.
    EXPECT_TRUE(UIGuildRanking::TakeRanking(data, reply, 100));
    EXPECT_EQ(data.rank1.nGuildID, 1);
    EXPECT_EQ(data.rank2.nGuildID, 2);
    EXPECT_EQ(data.rank3.nGuildID, 3);
    EXPECT_EQ(Rankings(data), (std::vector<int32_t>{5, 0}));
    EXPECT_EQ(data.my.szGuildName, "Mine");
    // "point" and "llpoint" fill one figure: the later wins.
    EXPECT_EQ(data.my.nPoint, 34);
    EXPECT_EQ(data.list[0].nPoint, 995);

    // The slots fill in order of ranking, not by matching number: with ranks 2, 3 and 5, the first
    // slot takes 2, the second 3, and the third stays empty. Rank 5 is kept in the list because
    // only the first three ranks may take a slot.
    UIGuildRanking::RankData second;
    second.list = {data.list[0]};
    second.list.push_back(data.rank2);
    second.list.push_back(data.rank3);
    UIGuildRanking::SortRanking(second);
    EXPECT_EQ(second.rank1.nRanking, 2);
    EXPECT_EQ(second.rank2.nRanking, 3);
    EXPECT_EQ(second.rank3.nRanking, 0);
    EXPECT_EQ(Rankings(second), (std::vector<int32_t>{5}));
}

TEST_F(GuildRanksTest, ASequenceNumberSeenBeforeKeepsTheRankingAndAMissingListRunsNothing) {
    UIGuildRanking::RankData data;
    EXPECT_TRUE(UIGuildRanking::TakeRanking(
        data, WebReply::Parse(Format(R"({{"seq_id": 4, "rankingdata": [{0}]}})", Guild(1, 1))), 50));
    EXPECT_EQ(data.updateTime, 50);
    // The same sequence number means nothing has changed, so the empty list is ignored and guild 1
    // keeps its slot. The time still moves to 70, which starts the pause again.
    EXPECT_TRUE(UIGuildRanking::TakeRanking(data, WebReply::Parse(R"({"seq_id": 4, "rankingdata": []})"), 70));
    EXPECT_EQ(data.updateTime, 70);
    EXPECT_EQ(data.rank1.nGuildID, 1);

    // No sequence number: the ranking is taken, and the pause does not start again.
    EXPECT_TRUE(UIGuildRanking::TakeRanking(data, WebReply::Parse(R"({"rankingdata": []})"), 90));
    EXPECT_EQ(data.updateTime, 70);
    EXPECT_EQ(data.rank1.nGuildID, 0);

    // The list is missing, is a string, or holds an entry whose id is not a number. Each reply has
    // a new sequence number, so none is passed over as already seen.
    for (const char* text : {R"({"seq_id": 5, "guildid": 7})", R"({"seq_id": 6, "guildid": 7, "rankingdata": ""})",
                             R"({"seq_id": 7, "guildid": 7, "rankingdata": [{"guildid": "x"}]})"}) {
        // The log line is permitted but not required, as the three replies need not all produce
        // it.
        const ExpectLog unfit("does not fit its record", ExpectLog::Optional);
        // A guild left from before is put in each time, so that the empty list below proves it was
        // cleared. The player's own guild is still read from the failed reply.
        data.list = {_GUILD_BASE{.nGuildID = 3}};
        EXPECT_FALSE(UIGuildRanking::TakeRanking(data, WebReply::Parse(text), 100)) << text;
        EXPECT_EQ(data.my.nGuildID, 7) << text;
        EXPECT_TRUE(data.list.empty()) << text;
    }
}

TEST_F(GuildRanksTest, ARankingIsNotFetchedAgainWithinTenSecondsCountedFromTheStartOfTheRun) {
    UIGuildRanking::RankData data;
    // A ranking never fetched has an update time of 0, so it too counts as fresh during the first
    // ten seconds of the run. At exactly 10 it no longer does.
    EXPECT_TRUE(UIGuildRanking::IsFresh(data, 9.5f));
    EXPECT_FALSE(UIGuildRanking::IsFresh(data, 10));
    data.updateTime = 100;
    EXPECT_TRUE(UIGuildRanking::IsFresh(data, 109));
    EXPECT_FALSE(UIGuildRanking::IsFresh(data, 110.5f));

    // Within the pause the answer is the ranking kept, at once.
    data.updateTime = static_cast<float>(Time::Unscaled());
    int answers = 0;
    // The callback has to run inside this call, since no frame is stepped before the count is
    // checked.
    UIGuildRanking::RequestTotalGuildPointRanking(true, data, [&answers] { ++answers; });
    EXPECT_EQ(answers, 1);
}

// On the screen

TEST_F(GuildRanksViewTest, EveryRateRowShowsItsGridRowTheRowOfThoseWhoHaveNotDrawnToo) {
    // Members 1 and 3 have not drawn, member 2 holds tier 1 and member 4 only applies, so row 0
    // must count two.
    KeepGuild({GuildMember(1, eGUILD_MEMBER_GRADE_NORMAL), GuildMember(2, eGUILD_MEMBER_GRADE_NORMAL, 1),
               GuildMember(3, eGUILD_MEMBER_GRADE_NORMAL), GuildMember(4, eGUILD_MEMBER_GRADE_AWAITER)},
              1000);
    const auto view = ShowView("Datas/UI/Guild/UIGuildMemberDiamondPick");
    view->GetComponentInChildren<UIGuildMemberDiamondPick>(Inactive::Include)->UpdateData();
    StepFrames();
    // The sample table has three tiers.
    for (int32_t k = 0; k <= 3; ++k)
        EXPECT_TRUE(IsShown(Format("tier{0}", k))) << k;
    const auto notDrawn = Find("tier0");
    EXPECT_EQ(TextIn(notDrawn, "textRate"), "0%");
    EXPECT_EQ(TextIn(notDrawn, "textReward"), "0");
    EXPECT_EQ(TextIn(notDrawn, "textPeoples"), "2/0") << "two members have not drawn; the applicant does not count";
}

TEST_F(GuildRanksViewTest, TheMemberRankingRanksApplicantsBelowAndShowsAMedalOnlyBesideATopRow) {
    KeepGuild({GuildMember(1, eGUILD_MEMBER_GRADE_NORMAL, 0, 500), GuildMember(2, eGUILD_MEMBER_GRADE_NORMAL),
               GuildMember(3, eGUILD_MEMBER_GRADE_AWAITER)});
    const auto view = ShowView("Datas/UI/Guild/UIGuildMemberRanking");
    const auto tab = view->GetComponentInChildren<UIGuildMemberRanking>(Inactive::Include);
    tab->OnTab1(true);
    tab->UpdateData();
    StepFrames(2);
    // All three appear, the applicant included. Player 1 alone has points, so only the first place
    // gets a row and a medal.
    ASSERT_EQ(tab->CurrentSeason().size(), 3U);
    EXPECT_EQ(tab->CurrentSeason()[0]->nPlayerID, 1);
    const auto medalShown = [&view](std::string_view slot) {
        return view->FindDescendant(slot)->FindDescendant("medal")->ActiveInHierarchy();
    };
    EXPECT_TRUE(medalShown("first"));
    EXPECT_FALSE(medalShown("second"));
    EXPECT_FALSE(medalShown("third"));
    EXPECT_FALSE(IsShown("goEmptyMessageRank"));

    // Nobody has points: no row on the podium, and its notice beside the total rather than over it.
    KeepGuild({GuildMember(1, eGUILD_MEMBER_GRADE_NORMAL), GuildMember(2, eGUILD_MEMBER_GRADE_NORMAL)});
    // The same view is refreshed, so the medal shown a moment ago must be taken away again.
    tab->UpdateData();
    StepFrames(2);
    EXPECT_FALSE(medalShown("first"));
    // Stops the test here if the notice is hidden, as comparing its bounds would then prove
    // nothing.
    ASSERT_TRUE(IsShown("goEmptyMessageRank"));
    EXPECT_FALSE(Bounds("goEmptyMessageRank").Overlaps(Bounds("totalPoint")));
}

TEST_F(GuildRanksViewTest, AReusedMemberRowDropsTheMessageOfTheRowBefore) {
    const auto row = Show(R"(<Include src="Datas/UI/Guild/GuildMemberItem" rank="true" message="true"/>)")
                         ->GetComponentInChildren<GuildMemberItem>(Inactive::Include);
    ASSERT_TRUE(row);
    row->SetMessage(Localize("UI_Guild_Leave_NoInfo"));
    EXPECT_TRUE(row->Object()->FindDescendant("textMessage")->ActiveSelf());
    // New data must hide the old message, or a recycled row would show it beside another member.
    row->SetData(GuildMember(5, eGUILD_MEMBER_GRADE_NORMAL));
    EXPECT_FALSE(row->Object()->FindDescendant("textMessage")->ActiveSelf());
    // The message is set once more so that Clear is tested by itself and not on a row SetData has
    // already emptied.
    row->SetMessage(Localize("UI_Guild_Leave_NoInfo"));
    row->Clear();
    EXPECT_FALSE(row->Object()->FindDescendant("textMessage")->ActiveSelf());
}

TEST_F(GuildRanksViewTest, TheGuildRankingsRowsSayNothingOfAJoinTypeTheirRecordsDoNotHave) {
    const auto ranking = ShowView("Datas/UI/Guild/UIGuildRanking");
    // The text must be absent from the view altogether, not merely hidden. The check on the
    // lobby's row below shows that the name searched for is still in use, so this one cannot pass
    // through a mere renaming.
    EXPECT_FALSE(ranking->FindDescendant("textJoinType"));
    // The lobby's rows still say it.
    EXPECT_TRUE(Show(R"(<Include src="Datas/UI/Guild/GuildItem"/>)")->FindDescendant("textJoinType"));
}
