#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/BattleEnums.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

/// Switches between repeating the field zone and moving on.
struct _PACKEET_REQUEST_CHAGNE_REAPEAT {
    static constexpr int32_t kId = Protocol::_PACKEET_REQUEST_CHAGNE_REAPEAT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_CHANGE_REAPEAT_ID;
    int32_t nID = kId;
    int32_t nReapeat = 0;
    RECORD(_PACKEET_REQUEST_CHAGNE_REAPEAT, FIELDS(nID, nReapeat));
};

struct _PACKET_RESPONSE_CHANGE_REAPEAT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_CHANGE_REAPEAT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nReapeat = 0;
    RECORD(_PACKET_RESPONSE_CHANGE_REAPEAT, FIELDS(nID, nReturnCode, nReapeat));
};

struct _PACKET_REQUEST_ZONE_START {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ZONE_START_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ZONE_START_ID;
    int32_t nID = kId;
    int32_t nZoneID = 0;
    float fRealTime = 0;
    RECORD(_PACKET_REQUEST_ZONE_START, FIELDS(nID, nZoneID, fRealTime));
};

struct _PACKET_RESPONSE_ZONE_START {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ZONE_START_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nZoneID = 0;
    int32_t nReapeat = 0;
    bool nMonitor = false;
    bool nMonitor2 = false;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    SharedList<std::string> DungeonMasterLastAbility; ///< Replaces `LastAbility` in dungeon-master zones.
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_ZONE_START,
           FIELDS(nID, nReturnCode, nZoneID, nReapeat, nMonitor, nMonitor2, llAbility, LastAbility,
                  DungeonMasterLastAbility, fPenetRate, fHitRate, nPenalty, llPoint));
};

struct _PACKET_REQUEST_ZONE_END {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ZONE_END_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ZONE_END_ID;
    int32_t nID = kId;
    int32_t nZoneID = 0;
    int32_t nDie = 0; ///< Whether the player died.
    int32_t nKillCount = 0;
    float fPlayTime = 0; ///< Battle time, in seconds like the two below.
    uint32_t nFrame = 0;
    float fRealTime = 0;     ///< Real time since the battle began.
    float fRealPlayTime = 0; ///< Real time spent fighting.
    RECORD(_PACKET_REQUEST_ZONE_END,
           FIELDS(nID, nZoneID, nDie, nKillCount, fPlayTime, nFrame, fRealTime, fRealPlayTime));
};

struct _PACKET_RESPONSE_ZONE_END {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ZONE_END_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t dwNextZoneID = 0;
    int32_t nReapeat = 0;
    int32_t nMaxZone = 0;
    Enum::eZONETYPE nZoneType{};
    int32_t nIndex = 0;
    RECORD(_PACKET_RESPONSE_ZONE_END, FIELDS(nID, nReturnCode, dwNextZoneID, nReapeat, nMaxZone, nZoneType, nIndex));
};

/// Sweeps a cleared zone without fighting.
struct _PACKET_REQUEST_SKIP_ZONE_CLEAR {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SKIP_ZONE_CLEAR_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SKIP_ZONE_CLEAR_END_ID;
    int32_t nID = kId;
    int32_t nZoneID = 0;
    int32_t nCount = 0;
    RECORD(_PACKET_REQUEST_SKIP_ZONE_CLEAR, FIELDS(nID, nZoneID, nCount));
};

struct _PACKET_RESPONSE_SKIP_ZONE_CLEAR_END {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SKIP_ZONE_CLEAR_END_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int64_t DIAMOND = 0;
    int64_t GOLD = 0;
    int64_t EXP = 0;
    int64_t ENCHANT_STONE = 0;
    int64_t TITLE_COIN = 0;
    SharedList<Shared<Struct::_ITEM_REWARD>> RewardItem;
    RECORD(_PACKET_RESPONSE_SKIP_ZONE_CLEAR_END,
           FIELDS(nID, nReturnCode, DIAMOND, GOLD, EXP, ENCHANT_STONE, TITLE_COIN, RewardItem));
};

} // namespace Zelqor::Packet
