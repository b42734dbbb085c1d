#pragma once

#include "engine/Prelude.h"
#include "protocol/state/contents/GuildData.h"
#include "ui/panels/IClose.h"

namespace Network {
class WebReply;
}

class Button;
class GuildItem;
class GuildItemScroller;
class GuildRankingReward;
class ScrollView;
class Text;
class Toggle;
class UIGuildJoinGuildDetail;

/// The guild rewards by rank.
class UIGuildRankingReward : public Component, public IClose {
public:
    static constexpr std::string_view kTemplate = "Datas/UI/ScriptPrefab/Window/UIGuildRankingReward";

    void OnOpen();
    void OnClose() override;

private:
    Ref<ScrollView> scrollRect;
    Ref<GuildRankingReward> baseGuildRankingReward;

    REFLECT(UIGuildRankingReward, Component, FIELDS(scrollRect, baseGuildRankingReward), OPERATIONS(OnClose));
};

/// The home window's guild point ranking tab: this week's and last week's, from the game server's web API.
class UIGuildRanking : public Component {
public:
    /// A guild of the web API's ranking, by its keys; "point" and "llpoint" are the same figure.
    struct _GUILD_RANK : Zelqor::Struct::_GUILD_BASE {
        DERIVED_RECORD(_GUILD_RANK, Zelqor::Struct::_GUILD_BASE, FIELD_AS(szGuildName, "guildname"),
                       FIELD_AS(nFlag, "guildflag"), FIELD_AS(nEmblem, "guildemblem"), FIELD_AS(nGuildID, "guildid"),
                       FIELD_AS(nRanking, "ranking"), FIELD_AS(nPoint, "llpoint"), FIELD_AS(nPoint, "point"),
                       FIELD_AS(nTotalFirst, "totalfirst"));
    };

    /// One ranking as it was last fetched.
    struct RankData {
        RankData() {}

        int32_t seqID = 0;
        /// Unscaled run time of the last answer that had a sequence number; 0 before one.
        float updateTime = 0;
        Zelqor::Struct::_GUILD_BASE rank1;
        Zelqor::Struct::_GUILD_BASE rank2;
        Zelqor::Struct::_GUILD_BASE rank3;
        /// The player's guild.
        Zelqor::Struct::_GUILD_BASE my;
        /// The other ranked guilds.
        std::vector<Zelqor::Struct::_GUILD_BASE> list;

        void Clear();
    };

    static inline RankData rankCurrent;
    static inline RankData rankWeek;

    /// Seconds between two fetches of one ranking, counted from the start of the run until the first answer.
    static constexpr float kFetchPause = 10;

    /// Fetches last week's (`bWeek`) or this week's ranking into `rankData`, which must outlive the answer (the two
    /// kept above do); `response` runs when it has come, or at once when it was fetched less than 10 seconds ago.
    static void RequestTotalGuildPointRanking(bool bWeek, RankData& rankData, Callback<> response = {});
    /// Fetched too recently at run time `now` to be fetched again.
    static bool IsFresh(const RankData& rankData, float now) { return now - rankData.updateTime < kFetchPause; }
    /// The answer taken into `rankData` at run time `now`: true when `response` is to run.
    static bool TakeRanking(RankData& rankData, const Network::WebReply& reply, float now);
    /// Ranked guilds first, by rank; the first three ranked 1 to 3 move to the top slots.
    static void SortRanking(RankData& rankData);

    /// Claims last week's guild reward. False, and nothing sent, while a claim is on its way.
    static bool Send_WeekGuildRankingPointReward(Callback<> response = {});

    /// Asks for the season's result, which the player's own entry then records as seen; `shown` hears the last and
    /// the present rank when the guild is ranked. False, and nothing sent, while it is asked already.
    static bool Send_GuildTotalPointRanking(Callback<int32_t, int32_t> shown = {});

    /// Draws the tab.
    void UpdateData();
    /// The guild's final rank of the season, once.
    void ShowSeasonResult();
    /// Shows the season's rank and its change since last season (0: none).
    void ShowResult(int32_t nLastRanking, int32_t nRanking);

    void OnTab1(bool on);
    void OnTab2(bool on);
    void OnReward();
    void OnHelp();
    void OnHelpReward();

    const RankData* CurrentTab() const { return currentTab; }
    const Ref<UIGuildRankingReward>& RewardPopup() const { return uiGuildRankingReward; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void UpdateReward();
    void UpdateList();
    static void UpdateGuildItem(const Ref<GuildItem>& row, const Zelqor::Struct::_GUILD_BASE& guild);
    void OpenGuildDetail(int32_t guildID);
    void OnClaimed();

    const RankData* currentTab = nullptr;

    Ref<Text> textDate;
    Ref<Button> btnReward;
    Ref<Text> textReward;
    Ref<SceneObject> goRewardNew;
    std::vector<Ref<Toggle>> tabs;
    Ref<GuildItem> guildItemMy;
    std::vector<Ref<GuildItem>> guildItemRankers;
    Ref<GuildItemScroller> guildItemScrollerRanking;
    Ref<Text> textEmptyMessageRank;
    Ref<Text> textEmptyMessage;
    Ref<Text> textEmptyMessageMy;
    Ref<SceneObject> goSeasonResult;
    Ref<Text> textRanking;
    Ref<Text> textRankingDelta;
    Ref<SceneObject> goRankingUp;
    Ref<SceneObject> goRankingDown;
    Ref<UIGuildRankingReward> uiGuildRankingReward;
    Ref<UIGuildJoinGuildDetail> uiGuildJoinGuildDetail;

    REFLECT(UIGuildRanking, Component,
            FIELDS(textDate, btnReward, textReward, goRewardNew, tabs, guildItemMy, guildItemRankers,
                   guildItemScrollerRanking, textEmptyMessageRank, textEmptyMessage, textEmptyMessageMy, goSeasonResult,
                   textRanking, textRankingDelta, goRankingUp, goRankingDown),
            OPERATIONS(OnTab1, OnTab2, OnReward, OnHelp, OnHelpReward));
};
