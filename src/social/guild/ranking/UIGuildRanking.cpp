/*
 * Draws the guild point rankings of this week and last week, pays out the weekly guild reward and
 * shows the season's result. Selecting a tab fetches its ranking into one of two static RankData
 * records, which outlive the component, and the answer then points currentTab at that record and
 * redraws the list from it. The reward button depends on last week's record alone, whichever tab
 * is shown, so it stays hidden until that record holds a rank for the player's guild. Callbacks
 * that can arrive after the component is gone hold a Ref to it and test it before use.
 */
#include "social/guild/ranking/UIGuildRanking.h"

#include "core/GameUtils.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "net/web/Leaderboard.h"
#include "net/web/WebReply.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/lobby/UIGuildJoinGuildDetail.h"
#include "social/guild/ranking/UIGuildMemberRanking.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/world/GuildRows.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/HelpPopup.h"
#include "ui/panels/InterBase.h"
#include "ui/popups/InterWait.h"

#include <algorithm>
#include <cstdlib>

using namespace Zelqor;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;

DEFINE_TYPE(UIGuildRankingReward);
DEFINE_TYPE(UIGuildRanking);

namespace {

constexpr std::string_view kGuildRankingBadge = "InterGuildMember.BadgeGuildRankingReward";
constexpr std::string_view kGuildDetailTemplate = "Datas/UI/ScriptPrefab/Window/UIGuildJoinGuildDetail";
/// What the list of guilds is made to scroll through; a longer ranking is refused.
constexpr size_t kMostGuilds = 5000;

// Unscaled time keeps the pause between fetches in real seconds, whatever the game's time scale
// is.
float Now() {
    return static_cast<float>(Time::Unscaled());
}

// Rows get an object of their own, so a later fetch that clears or refills the RankData does not
// change what they already show.
Shared<_GUILD_BASE> Copy(const _GUILD_BASE& guild) {
    return MakeShared<_GUILD_BASE>(guild);
}

} // namespace

// The guild reward table

void UIGuildRankingReward::OnOpen() {
    Object()->SetActive(true);
    baseGuildRankingReward->Object()->SetActive(false);
    // The template cell has to survive this clearing, because each cell below is instantiated from
    // it. Clearing first keeps a second opening from listing the rewards twice.
    GameUtils::DestroyAllChild(scrollRect->Content()->Object(), baseGuildRankingReward->Object());
    scrollRect->SetVerticalNormalizedPosition(1);
    for (const auto& row : TableManager::instance().mTableGuildRankReward.Values()) {
        if (!row)
            continue;
        const Ref<GuildRankingReward> cell = Instantiate(baseGuildRankingReward, scrollRect->Content()->Object());
        // The template was switched off above, so its copy has to be switched on.
        cell->Object()->SetActive(true);
        cell->SetTable(*row);
    }
}

void UIGuildRankingReward::OnClose() {
    Object()->SetActive(false);
}

// The ranking kept

void UIGuildRanking::RankData::Clear() {
    // Empties the guilds but keeps seqID and updateTime: TakeRanking sets both just before it
    // calls this, and they must still describe the new answer afterwards.
    rank1.Clear();
    rank2.Clear();
    rank3.Clear();
    my.Clear();
    list.clear();
}

// Sorts unranked guilds (rank 0 or less) to the end, then moves up to three guilds from the front
// into the slots. Ranks 0, 5, 2, 1 sort to 1, 2, 5, 0: the first two fill rank1 and rank2, rank3
// is left as it was, and 5 and 0 stay in the list.
void UIGuildRanking::SortRanking(RankData& rankData) {
    std::vector<_GUILD_BASE>& list = rankData.list;
    std::ranges::sort(list, [](const _GUILD_BASE& a, const _GUILD_BASE& b) {
        if ((a.nRanking > 0) != (b.nRanking > 0))
            return a.nRanking > 0;
        return a.nRanking > 0 && a.nRanking < b.nRanking;
    });
    // The slots go by position and not by rank: with ranks 1, 1 and 3 the second guild of rank 1
    // lands in rank2. Each row is drawn from its guild's own nRanking, so it still gets the right
    // medal.
    for (_GUILD_BASE* slot : {&rankData.rank1, &rankData.rank2, &rankData.rank3})
        if (!list.empty() && list.front().nRanking >= 1 && list.front().nRanking <= 3) {
            *slot = list.front();
            list.erase(list.begin());
        }
}

// Decides by the sequence number whether the answer brings anything new. The number already held
// means the kept ranking still stands, so only its time is renewed and the caller may draw it; any
// other answer replaces the guilds.
bool UIGuildRanking::TakeRanking(RankData& rankData, const Network::WebReply& reply, float now) {
    const int32_t seqID = reply.Int("seq_id");
    // An answer numbered 0 leaves updateTime alone, so it does not hold back the next request.
    if (seqID != 0) {
        rankData.updateTime = now;
        if (seqID == rankData.seqID)
            return true;
        rankData.seqID = seqID;
    }
    // Clearing before reading means an answer without a usable list leaves no guilds of the
    // previous ranking behind. The own guild is read from the reply itself, apart from the list,
    // and is kept even when this returns false.
    rankData.Clear();
    rankData.my = reply.As<_GUILD_RANK>().value_or(_GUILD_RANK());
    if (reply.IsBlank("rankingdata"))
        return false;
    // A list that does not read as guilds is taken as a missing one.
    const auto entries = reply.Read<std::vector<_GUILD_RANK>>("rankingdata");
    if (!entries)
        return false;
    for (const _GUILD_RANK& entry : *entries)
        rankData.list.push_back(entry);
    SortRanking(rankData);
    return true;
}

void UIGuildRanking::RequestTotalGuildPointRanking(bool bWeek, RankData& rankData, Callback<> response) {
    // The pause is counted for each ranking separately. With an answer at 100 seconds, a request
    // at 107 is served from what is kept, and one at 110 goes to the server.
    if (IsFresh(rankData, Now())) {
        response();
        return;
    }
    InterWait::Show(true, false, 2);
    const Network::WebBody body{{"guildid", CurrentPlayer().guildID}};
    Network::Leaderboard::instance()->Request(
        bWeek ? "loadtotalguildpointrankinglastweek" : "loadtotalguildpointranking", body,
        [&rankData, response](Network::WebOutcome outcome, const Network::WebReply& reply) {
            // The wait display is taken down before the outcome is looked at, so a failed request
            // removes it too. After a failure the kept ranking is unchanged and response does not
            // run.
            InterWait::Show(false);
            if (outcome != Network::WebOutcome::OK)
                return;
            if (TakeRanking(rankData, reply, Now()))
                response();
        },
        {{"rankingdata", kMostGuilds}});
}

bool UIGuildRanking::Send_WeekGuildRankingPointReward(Callback<> response) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_WEEK_GUILD_RANKING_POINT_REWARD>())
        return false;
    // The claimed state goes into the user data, from which UpdateReward decides between the claim
    // button and the claimed text.
    const auto store = [](const _PACKET_RESPONSE_WEEK_GUILD_RANKING_POINT_REWARD& reply) {
        GameData::Inst()->UserData()->nWeekGuildPointRankingReward = reply.nWeekGuildPointRankingReward;
    };
    Network::Packets().Send_WeekGuildRankingPointReward(
        Waiting<_PACKET_RESPONSE_WEEK_GUILD_RANKING_POINT_REWARD>(StoreReply(store, IfSucceeded(std::move(response)))));
    return true;
}

// The tab

void UIGuildRanking::OnCreate() {
    guildItemMy->Clear();
    // The same handler serves the own row, the top rows and the scroller's rows, and does nothing
    // once this component is gone.
    const auto open = [self = Ref(this)](int32_t guildID) {
        if (self)
            self->OpenGuildDetail(guildID);
    };
    guildItemMy->onDetail = open;
    for (const Ref<GuildItem>& row : guildItemRankers)
        row->onDetail = open;
    guildItemScrollerRanking->onDetail = open;
    guildItemScrollerRanking->onDrawData = [](const Ref<GuildItem>& row, const Shared<_GUILD_BASE>& guild,
                                              int32_t /*index*/) {
        if (guild)
            UpdateGuildItem(row, *guild);
    };
    // The season's result stays hidden until ShowResult has a rank to show.
    goSeasonResult->SetActive(false);
    goRankingUp->SetActive(false);
    goRankingDown->SetActive(false);
    textRanking->SetText({});
    textRankingDelta->SetText({});
}

void UIGuildRanking::OnDisable() {
    // The tabs are switched off without running their handlers, so that turning one on later
    // counts as a change again.
    for (const Ref<Toggle>& tab : tabs)
        tab->SetIsOnSilently(false);
}

// Draws only from what is kept and sends no request; the fetching is done by the tab handlers.
void UIGuildRanking::UpdateData() {
    textDate->SetText(UIGuildMemberRanking::TimeLeftText());
    UpdateReward();
    UpdateList();
}

void UIGuildRanking::UpdateReward() {
    btnReward->Object()->SetActive(false);
    btnReward->SetInteractable(false);
    goRewardNew->SetActive(false);
    // Without a rank last week there is nothing to claim, and the button stays hidden as set
    // above.
    if (rankWeek.my.nRanking == 0)
        return;
    btnReward->Object()->SetActive(true);
    const bool claimed = CurrentPlayer().nWeekGuildPointRankingReward != 0;
    btnReward->SetInteractable(!claimed);
    goRewardNew->SetActive(!claimed);
    textReward->SetText(Localize(claimed ? "IG_string_szText_109" : "UI_GuildRanking_GetRewards"));
}

void UIGuildRanking::UpdateList() {
    // Starts from the empty state, with the rows hidden and all three notes shown, which is also
    // what remains when no tab has been loaded yet.
    guildItemMy->Clear();
    guildItemMy->Object()->SetActive(false);
    for (const Ref<GuildItem>& row : guildItemRankers) {
        row->Clear();
        row->Object()->SetActive(false);
    }
    textEmptyMessageRank->Object()->SetActive(true);
    textEmptyMessage->Object()->SetActive(true);
    textEmptyMessageMy->Object()->SetActive(true);
    if (!currentTab)
        return;

    guildItemMy->SetBaseData(Copy(currentTab->my));
    UpdateGuildItem(guildItemMy, currentTab->my);
    bool anyTop = false;
    const _GUILD_BASE* tops[] = {&currentTab->rank1, &currentTab->rank2, &currentTab->rank3};
    for (size_t i = 0; i < guildItemRankers.size() && i < std::size(tops); ++i) {
        guildItemRankers[i]->SetBaseData(Copy(*tops[i]));
        UpdateGuildItem(guildItemRankers[i], *tops[i]);
        // Whether a top row shows is read back from the row after it has been given its guild, and
        // one visible row is enough to hide the note.
        anyTop |= guildItemRankers[i]->Object()->ActiveSelf();
    }

    auto guilds = SharedList<Shared<_GUILD_BASE>>::Make();
    for (const _GUILD_BASE& guild : currentTab->list)
        guilds.Add(Copy(guild));
    guildItemScrollerRanking->guildDatas = guilds;
    guildItemScrollerRanking->ReloadData(0);

    // The own guild's note stands in for its row.
    textEmptyMessageMy->Object()->SetActive(!guildItemMy->Object()->ActiveSelf());
    textEmptyMessageRank->Object()->SetActive(!anyTop);
    // The list no longer holds the guilds moved to the top slots, so a ranking of just three
    // guilds, ranked 1 to 3, still shows this note.
    textEmptyMessage->Object()->SetActive(currentTab->list.empty());
}

void UIGuildRanking::UpdateGuildItem(const Ref<GuildItem>& row, const _GUILD_BASE& guild) {
    if (!row)
        return;
    // Each of a row's widgets may be missing, and is then passed over.
    if (const Ref<Text>& info = row->TextInfo())
        info->SetText(GameUtils::GetDigitNumber(guild.nPoint));
    if (const Ref<Text>& count = row->TextCount())
        count->SetText(std::to_string(guild.nTotalFirst));
    const Ref<Image>& image = row->ImageLeft();
    const Ref<Text>& left = row->TextLeftInfo();
    // The medal is hidden first because a row can be drawn again for a guild outside the top
    // three.
    if (image)
        image->Object()->SetActive(false);
    if (guild.nRanking >= 1 && guild.nRanking <= 3) {
        if (left)
            left->SetText({});
        if (image) {
            image->Object()->SetActive(true);
            // The sprite names count from 0, so rank 2 takes entry 1.
            GameData::SetAtlasImage(image, "UIAtlas",
                                    GameData::RankSpriteName[static_cast<size_t>(guild.nRanking - 1)]);
        }
    } else if (left) {
        left->SetText(guild.nRanking == 0 ? "<color=#a0a0a0>" + Localize("UI_NotParticipating")
                                          : Localize("UI_Rangking7", guild.nRanking));
    }
}

void UIGuildRanking::OnTab1(bool on) {
    if (!on)
        return;
    textEmptyMessage->SetText(Localize("UI_Guild_NoRankInfo"));
    textEmptyMessageMy->SetText(Localize("UI_Guild_RankUpdate"));
    // The notes' texts change at once, while currentTab moves only when the ranking is there, so
    // the old list stays up until then.
    RequestTotalGuildPointRanking(false, rankCurrent, [self = Ref(this)] {
        if (!self)
            return;
        self->currentTab = &rankCurrent;
        self->UpdateList();
    });
}

void UIGuildRanking::OnTab2(bool on) {
    if (!on)
        return;
    textEmptyMessage->SetText(Localize("UI_GuildRanking_EmptyMessage02"));
    textEmptyMessageMy->SetText(Localize("UI_GuildRanking_EmptyMessage01"));
    RequestTotalGuildPointRanking(true, rankWeek, [self = Ref(this)] {
        if (!self)
            return;
        self->currentTab = &rankWeek;
        // The reward button reads rankWeek, which this request may just have filled; OnTab1 has no
        // such need.
        self->UpdateReward();
        self->UpdateList();
    });
}

void UIGuildRanking::OnReward() {
    Send_WeekGuildRankingPointReward(Bind(this, &UIGuildRanking::OnClaimed));
}

void UIGuildRanking::OnClaimed() {
    UpdateData();
    BadgeManager::InstanceCheck(kGuildRankingBadge);
}

void UIGuildRanking::OnHelp() {
    ShowHelpPopup("UI_Guild_DungeonHelp2");
}

void UIGuildRanking::OnHelpReward() {
    // The popup is loaded on first use and kept for later openings. Outside an InterBase there is
    // nothing to load it from, and nothing opens.
    if (!uiGuildRankingReward)
        if (const auto panel = GetComponentInParent<InterBase>())
            uiGuildRankingReward = panel->LoadUI<UIGuildRankingReward>(UIGuildRankingReward::kTemplate);
    if (uiGuildRankingReward)
        uiGuildRankingReward->OnOpen();
}

void UIGuildRanking::OpenGuildDetail(int32_t guildID) {
    if (!uiGuildJoinGuildDetail)
        if (const auto panel = GetComponentInParent<InterBase>())
            uiGuildJoinGuildDetail = panel->LoadUI<UIGuildJoinGuildDetail>(kGuildDetailTemplate);
    if (uiGuildJoinGuildDetail)
        uiGuildJoinGuildDetail->OnOpen(guildID);
}

bool UIGuildRanking::Send_GuildTotalPointRanking(Callback<int32_t, int32_t> shown) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_GUILD_TOTAL_POINT_RANKING>())
        return false;
    // The reply has no return code: it always counts as an answer.
    Network::Packets().Send_GuildTotalPointRanking(
        [shown, connection = Network::Packets().ConnectionNumber()](_PACKET_RESPONSE_GUILD_TOTAL_POINT_RANKING& reply) {
            // A reply to a request sent over an earlier connection is dropped, so it cannot touch
            // the present session's member data.
            if (connection != Network::Packets().ConnectionNumber())
                return 1;
            // Looked up again: the guild may have been updated meanwhile.
            if (const Shared<_GUILD_MEMBER_DATA>& own = InterGuildMember::MyGuildMemberData())
                own->nRankingOpen = reply.nRankingOpen;
            if (reply.nRanking > 0)
                shown(reply.nLastRanking, reply.nRanking);
            return 1;
        });
    return true;
}

void UIGuildRanking::ShowSeasonResult() {
    const Shared<_GUILD_MEMBER_DATA>& me = InterGuildMember::MyGuildMemberData();
    // A nonzero nRankingOpen means the result has been seen. The reply stores that value in the
    // player's entry, which stops further requests.
    if (!me || me->nRankingOpen != 0)
        return;
    Send_GuildTotalPointRanking(Bind(this, &UIGuildRanking::ShowResult));
}

void UIGuildRanking::ShowResult(int32_t nLastRanking, int32_t nRanking) {
    goSeasonResult->SetActive(true);
    textRanking->SetText(Localize("UI_Rangking7", nRanking));
    goRankingUp->SetActive(false);
    goRankingDown->SetActive(false);
    // A rank of 0 last season leaves nothing to compare with, and an unchanged rank shows no
    // arrow.
    if (nLastRanking != 0 && nLastRanking != nRanking) {
        // A smaller rank is better, so a negative difference is a rise: from 8 to 5 gives -3, the
        // up arrow and the figure 3. The subtraction is done in 64 bits so that it cannot
        // overflow.
        const int64_t delta = int64_t{nRanking} - nLastRanking;
        goRankingUp->SetActive(delta < 0);
        goRankingDown->SetActive(delta >= 0);
        textRankingDelta->SetText(Localize("UI_Rangking7", std::llabs(delta)));
    } else {
        textRankingDelta->SetText(nLastRanking != 0 ? "<alpha=#33>\u2015" : "");
    }
}
