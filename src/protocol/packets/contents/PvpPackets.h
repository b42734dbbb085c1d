/*
 * Carries PvP matching, league rewards and pushed PvP data. Each request names its answer through
 * kReplyId, while the broadcast has none. The match response holds the player's own standing and
 * the opponent in one flat record, and GetPlayerData regroups the opponent's part for code that
 * works with _PLAYER_DATA.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/player/SkillData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_PVP_MATCH {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_PVP_MATCH_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_PVP_MATCH_ID;
    int32_t nID = kId;
    int32_t nCount = 0;
    RECORD(_PACKET_REQUEST_PVP_MATCH, FIELDS(nID, nCount));
};

struct _PACKET_RESPONSE_PVP_MATCH {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_PVP_MATCH_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int64_t llTicket = 0; ///< The PvP tickets left.
    int32_t myranking = 0;
    int32_t myleaguepoint = 0;
    // Sits before the opponent block, and GetPlayerData leaves it out, so a caller that needs it
    // must read it from this record.
    int32_t leaguepoint = 0;
    uint32_t playerid = 0; ///< From here on, the opponent.
    std::string szNickName;
    int32_t nProfileID = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    SharedList<int32_t> nEquipItem;
    SharedList<uint32_t> nEquipSKill;
    SharedList<Shared<Struct::_SKILL_DATA>> SkillData;

    /// The opponent. The result shares this record's arrays.
    Shared<Struct::_PLAYER_DATA> GetPlayerData() const;

    RECORD(_PACKET_RESPONSE_PVP_MATCH,
           FIELDS(nID, nReturnCode, llTicket, myranking, myleaguepoint, leaguepoint, playerid, szNickName, nProfileID,
                  llAbility, LastAbility, nEquipItem, nEquipSKill, SkillData));
};

struct _PACKET_REQUEST_PVP_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_PVP_REWARD_ID;
    // The constant is spelled _PACKEET_ although the struct is _PACKET_RESPONSE_PVP_REWARD. The
    // response's kId uses the same spelling, which keeps the pair matched.
    static constexpr int32_t kReplyId = Protocol::_PACKEET_RESPONSE_PVP_REWARD_ID;
    int32_t nID = kId;
    uint32_t nLeague = 0;
    RECORD(_PACKET_REQUEST_PVP_REWARD, FIELDS(nID, nLeague));
};

struct _PACKET_RESPONSE_PVP_REWARD {
    static constexpr int32_t kId = Protocol::_PACKEET_RESPONSE_PVP_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nLeague = 0;
    // A plain int32_t despite the prefix, so the compiler doesn't check its value against an
    // enumeration.
    int32_t eReward = 0;
    RECORD(_PACKET_RESPONSE_PVP_REWARD, FIELDS(nID, nReturnCode, nLeague, eReward));
};

// Has no nReturnCode, so it can't report a failure; PvpData is its whole content.
struct _PACKET_BROADCAST_PVP_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_PVP_INFO_ID;
    int32_t nID = kId;
    Shared<Struct::_PVP_DATA> PvpData;
    RECORD(_PACKET_BROADCAST_PVP_INFO, FIELDS(nID, PvpData));
};

} // namespace Zelqor::Packet
