#pragma once

#include "engine/Prelude.h"

namespace Zelqor::Struct {

/// The dungeon stored for one zone type.
struct _DUNGEON_DATA {
    int32_t nType = 0;
    int32_t nDungeonID = 0;
    RECORD(_DUNGEON_DATA, FIELDS(nType, nDungeonID));
};

/// A party of the dungeon-master contest, from the web API. Name, levels and picture are its leader's.
struct _DUNGEONMASTER_PARTY_INFO {
    int32_t dungeonmasterpartyseqid = 0;
    int32_t state = 0;
    std::string nickname;
    std::optional<int32_t> level;
    std::optional<int32_t> level2;
    std::optional<int32_t> profileid;
    int32_t membercount = 0;
    std::optional<int32_t> memberid;
    uint32_t zoneid = 0; ///< The zone reached.
    std::optional<int32_t> serverid;
    DateTime registtime;
    float playtime = 0; ///< Seconds.
    std::optional<int64_t> point;
    int32_t ranking = 0;
    int32_t oldranking = 0;
    int32_t serverranking = 0;
    int32_t seeznid = 0;
    std::optional<int32_t> groupid;
    SharedList<std::string> dungeonmasterlastability;
    RECORD(_DUNGEONMASTER_PARTY_INFO,
           FIELDS(dungeonmasterpartyseqid, state, nickname, level, level2, profileid, membercount, memberid, zoneid,
                  serverid, registtime, playtime, point, ranking, oldranking, serverranking, seeznid, groupid,
                  dungeonmasterlastability));
};

} // namespace Zelqor::Struct
