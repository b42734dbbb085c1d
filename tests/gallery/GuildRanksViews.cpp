/*
 * Shows the lottery, member ranking and guild ranking tabs of the guild home window in their
 * different states. OpenHome builds the guild from a Sample, which holds the few values that vary
 * between views, and opens the window on it. The guild ranking views first call FillRankings,
 * which writes the two static rankings and the player's claim. Inner tabs, such as last week's,
 * are chosen after the tab that contains them.
 */
#include "engine/time/Time.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "gallery/GuildSamples.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/ranking/UIGuildMemberRanking.h"
#include "social/guild/ranking/UIGuildRanking.h"
#include "support/Frames.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

using Gallery::DateOf;
using Gallery::TimeOf;

Shared<_GUILD_MEMBER_DATA> Member(int32_t id, std::string name, eGUILD_MEMBER_GRADE grade, int32_t pick, int64_t dia,
                                  int64_t points) {
    auto member = Gallery::SampleMember(id, std::move(name), grade);
    member->nPickIndex = pick;
    member->nUseDia = dia;
    member->llPoint = points;
    // Read once and split into date and time, so both numbers belong to the same moment, three
    // days ago by the server's clock.
    const DateTime joined = GameData::Inst()->GetServerDateTimeNow().AddDays(-3);
    member->fJoinTimeDate = DateOf(joined);
    member->fJoinTimeTime = TimeOf(joined);
    return member;
}

// The defaults are the ordinary case, and a view names just the fields it changes. Designated
// initializers must follow the order of declaration, so mind the callers when moving a field.
struct Sample {
    // Equals the members' spending added up: 20400 + 9800 + 12050 + 3000 + 1000 + 0 + 2000 =
    // 48250. It is stored separately, so a view that lowers it leaves the single amounts as they
    // are.
    int64_t pot = 48'250;
    // Gives the player pick index 2; otherwise it is 0, as for Brannoc, who has not drawn either.
    bool drawn = false;
    bool claimed = false;
    // Covers both weeks: 1200 points now and 900 last week, or 0 in both.
    bool ownPoints = true;
};

/// The home window over a guild of eight whose members spent, drew and earned; the player among them.
Ref<InterGuildMember> OpenHome(const Sample& sample) {
    const auto& player = GameData::Inst()->UserData();
    player->SetnGuildID(7);
    auto guild = MakeShared<_GUILD_DATA>();
    guild->nGuildID = 7;
    guild->szGuildName = "Lanterns of the North";
    guild->nSumUseDia = sample.pot;
    guild->GuildMember.Add(Member(11, "Marrow", eGUILD_MEMBER_GRADE_MASTER, 1, 20'400, 5'200));
    guild->GuildMember.Add(Member(12, "Quillfeather", eGUILD_MEMBER_GRADE_SUB_MASTER, 3, 9'800, 3'100));
    // Ties with Quillfeather at 3100 points, so this week's ranking has to cope with equal scores.
    guild->GuildMember.Add(Member(13, "Tamsin", eGUILD_MEMBER_GRADE_NORMAL, 2, 12'050, 3'100));
    guild->GuildMember.Add(Member(14, "Oskar", eGUILD_MEMBER_GRADE_NORMAL, 3, 3'000, 950));
    guild->GuildMember.Add(Member(15, "Brannoc", eGUILD_MEMBER_GRADE_NORMAL, 0, 1'000, 0));
    guild->GuildMember.Add(Member(16, "Hopeful", eGUILD_MEMBER_GRADE_AWAITER, 0, 0, 0));
    auto own = Member(player->dwPlayerID, player->szNickName, eGUILD_MEMBER_GRADE_NORMAL, sample.drawn ? 2 : 0, 2'000,
                      sample.ownPoints ? 1'200 : 0);
    own->nWeekRankingReward = sample.claimed ? 1 : 0;
    own->nRankingOpen = 1;
    guild->GuildMember.Add(own);
    // Last week's standing, which the member reward pays on; player 19 has left since.
    for (const auto& [id, points] :
         std::initializer_list<std::pair<int32_t, int64_t>>{{11, 4'800},
                                                            {13, 4'100},
                                                            {19, 2'600},
                                                            {12, 2'600},
                                                            {player->dwPlayerID, sample.ownPoints ? 900 : 0},
                                                            {14, 300},
                                                            {15, 0}}) {
        // The standings are added as listed, with 19 and 12 tied at 2600. They fall steadily only
        // while ownPoints is set; without it the player's 0 comes before the 300 of player 14, so
        // the order of the list is no proof of rank.
        auto entry = MakeShared<_GUILD_POINT_RANK>();
        entry->nPlayerID = id;
        entry->llPoint = points;
        guild->GuildPointRank.Add(entry);
    }
    InterGuildMember::SetGuildData(guild);
    const Ref<InterGuildMember> window = UGUIManager::Open<InterGuildMember>();
    window->UpdateData();
    StepFrames(2);
    return window;
}

// Returns a plain value because RankData keeps its guilds by value. Flag, emblem and number of
// first places follow from the remainder of the id by 4: guild 7 gets 104, 204 and 3.
_GUILD_BASE Ranked(int32_t id, std::string name, int32_t ranking, int64_t points) {
    _GUILD_BASE guild;
    guild.nGuildID = id;
    guild.szGuildName = std::move(name);
    guild.nRanking = ranking;
    guild.nPoint = points;
    guild.nTotalFirst = id % 4;
    guild.nFlag = 101 + id % 4;
    guild.nEmblem = 201 + id % 4;
    return guild;
}

/// Both rankings as fetched a moment ago, so that the tab draws them without asking again.
void FillRankings(bool rankedLastWeek, bool claimed) {
    // Both weeks receive the same contents; last week's own entry is the one thing that may differ
    // afterwards.
    for (UIGuildRanking::RankData* data : {&UIGuildRanking::rankCurrent, &UIGuildRanking::rankWeek}) {
        data->Clear();
        data->seqID = 1;
        data->updateTime = static_cast<float>(Time::Unscaled());
        data->rank1 = Ranked(1, "Ironbark", 1, 98'400);
        data->rank2 = Ranked(2, "Moonlit Tide", 2, 87'150);
        data->rank3 = Ranked(3, "Ashen Vow", 3, 61'020);
        // The top three have fields of their own, so the list goes on from rank 4. Its last guild
        // has rank 0 and no points, the unranked case.
        data->list = {Ranked(7, "Lanterns of the North", 4, 40'500), Ranked(5, "Saltmarsh Wardens", 5, 22'310),
                      Ranked(6, "The Quiet Hundred", 0, 0)};
        // Carries the id and name of the guild that OpenHome builds, so the player's own entry
        // fits the window around it.
        data->my = Ranked(7, "Lanterns of the North", 4, 40'500);
    }
    // Takes just last week's place away; the guild stays fourth in the current ranking.
    if (!rankedLastWeek) {
        UIGuildRanking::rankWeek.my.nRanking = 0;
        UIGuildRanking::rankWeek.my.nGuildID = 0;
    }
    // Written in both cases, so a claim left in the shared user data by another view is reset.
    GameData::Inst()->UserData()->nWeekGuildPointRankingReward = claimed ? 1 : 0;
}

} // namespace

GALLERY_VIEW(GuildRanks_Lottery) {
    Gallery::Choose(OpenHome({})->Object(), "tabLottery");
}

GALLERY_VIEW(GuildRanks_LotterySpending) {
    const auto window = OpenHome({.drawn = true});
    Gallery::Choose(window->Object(), "tabLottery");
    // This tab lies inside the lottery tab, so it is chosen second.
    Gallery::Choose(window->Object(), "tabSpent");
}

GALLERY_VIEW(GuildRanks_LotteryLowPot) {
    Gallery::Choose(OpenHome({.pot = 60})->Object(), "tabLottery");
}

GALLERY_VIEW(GuildRanks_MembersThisWeek) {
    Gallery::Choose(OpenHome({})->Object(), "tabRanking");
}

GALLERY_VIEW(GuildRanks_MembersLastWeek) {
    const auto window = OpenHome({});
    Gallery::Choose(window->Object(), "tabRanking");
    Gallery::Choose(window->Object(), "tabMembersLastWeek");
}

GALLERY_VIEW(GuildRanks_MembersClaimed) {
    // The claim shows on last week's standing, hence the inner tab below.
    const auto window = OpenHome({.claimed = true});
    Gallery::Choose(window->Object(), "tabRanking");
    Gallery::Choose(window->Object(), "tabMembersLastWeek");
}

GALLERY_VIEW(GuildRanks_MembersWithoutPoints) {
    // Without points in either week, the player has an entry in last week's standing but nothing
    // earned.
    const auto window = OpenHome({.ownPoints = false});
    Gallery::Choose(window->Object(), "tabRanking");
    Gallery::Choose(window->Object(), "tabMembersLastWeek");
}

GALLERY_VIEW(GuildRanks_MemberRewards) {
    const auto window = OpenHome({});
    Gallery::Choose(window->Object(), "tabRanking");
    window->Ranking()->OnHelp();
    StepFrames(2);
}

GALLERY_VIEW(GuildRanks_GuildsThisWeek) {
    // Comes before the window opens, so the tab finds fresh rankings when it is chosen.
    FillRankings(true, false);
    Gallery::Choose(OpenHome({})->Object(), "tabGuildRanking");
}

GALLERY_VIEW(GuildRanks_GuildsLastWeek) {
    FillRankings(true, false);
    const auto window = OpenHome({});
    Gallery::Choose(window->Object(), "tabGuildRanking");
    Gallery::Choose(window->Object(), "tabGuildsLastWeek");
    // The two arguments differ here and are equal in the claimed view, so both cases are covered.
    window->GuildRanking()->ShowResult(5, 3);
    StepFrames(2);
}

GALLERY_VIEW(GuildRanks_GuildsLastWeekClaimed) {
    FillRankings(true, true);
    const auto window = OpenHome({});
    Gallery::Choose(window->Object(), "tabGuildRanking");
    Gallery::Choose(window->Object(), "tabGuildsLastWeek");
    window->GuildRanking()->ShowResult(2, 2);
    StepFrames(2);
}

GALLERY_VIEW(GuildRanks_GuildsUnranked) {
    // The rows are cleared again below; what remains of this call is the unclaimed reward on the
    // user data.
    FillRankings(false, false);
    for (UIGuildRanking::RankData* data : {&UIGuildRanking::rankCurrent, &UIGuildRanking::rankWeek}) {
        data->Clear();
        // Stamped again after Clear, so that the empty rankings count as just fetched and the tab
        // draws them instead of asking.
        data->updateTime = static_cast<float>(Time::Unscaled());
    }
    Gallery::Choose(OpenHome({})->Object(), "tabGuildRanking");
}

GALLERY_VIEW(GuildRanks_GuildRewards) {
    FillRankings(true, false);
    const auto window = OpenHome({});
    Gallery::Choose(window->Object(), "tabGuildRanking");
    window->GuildRanking()->OnHelpReward();
    StepFrames(2);
}
