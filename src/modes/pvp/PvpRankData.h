#pragma once

#include "engine/Prelude.h"

/// One entry of the arena's season ranking, as the game server's web API writes it.
struct PvpRankData {
    int32_t playerid = 0;
    std::string nickname;
    int32_t level = 0;
    int32_t level2 = 0;
    uint32_t league = 0;
    int32_t leaguepoint = 0;
    int32_t ranking = 0;
    /// The change of rank since the last count: up when positive.
    int32_t oldranking = 0;
    uint32_t profileid = 0;
    std::string guildname;
    int32_t guildflag = 0;
    int32_t guildemblem = 0;
    RECORD(PvpRankData, FIELDS(playerid, nickname, level, level2, league, leaguepoint, ranking, oldranking, profileid,
                               guildname, guildflag, guildemblem));
};
