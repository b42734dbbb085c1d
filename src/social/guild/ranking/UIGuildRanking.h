#pragma once

#include "engine/Prelude.h"
#include "protocol/state/contents/GuildData.h"

/// The home window's guild point ranking tab: this week's and last week's, from the game server's web API.
class UIGuildRanking : public Component {
public:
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

    /// Fetches last week's (`bWeek`) or this week's ranking into `rankData`; `response` runs when it has come, or at
    /// once when it was fetched less than 10 seconds ago.
    static void RequestTotalGuildPointRanking(bool bWeek, RankData& rankData, Callback<> response = {});

    /// Draws the tab.
    void UpdateData();
    /// The guild's final rank of the season, once.
    void ShowSeasonResult();

    REFLECT(UIGuildRanking, Component);
};
