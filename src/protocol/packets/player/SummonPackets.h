/*
 * Models two exchanges, opening a summon and collecting a summon level-up reward, as plain records
 * without logic. Each request's kReplyId is the same constant that its response uses as kId, so
 * the matching answer can be found from the request type alone. A record starts with nID preset to
 * its own kId, and its FIELDS list repeats the members in declaration order, so a new member needs
 * an entry there too.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_SUMMON_OPEN {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SUMMON_OPEN_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SUMMON_OPEN_ID;
    int32_t nID = kId;
    int32_t nSummonID = 0;
    // Held in 64 bits, unlike the other numbers of this request; copying it to an int32_t would
    // cut values above 2147483647.
    int64_t nCount = 0;
    int32_t nType = 0;
    RECORD(_PACKET_REQUEST_SUMMON_OPEN, FIELDS(nID, nSummonID, nCount, nType));
};

struct _PACKET_RESPONSE_SUMMON_OPEN {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SUMMON_OPEN_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Entries are Shared handles and so can be null; test one before reading through it.
    SharedList<Shared<_REWARD_ITEM>> RewardItem;
    SharedList<int64_t> llPoint;
    int32_t nLucky = 0;
    int32_t nSummontype = 0;
    SharedList<int32_t> nSummonExp;
    SharedList<int32_t> SummonADReward;
    int32_t nGainRuby = 0;
    int32_t nMaxRuby = 0;
    int32_t nWeeklySummonCount = 0;
    RECORD(_PACKET_RESPONSE_SUMMON_OPEN, FIELDS(nID, nReturnCode, RewardItem, llPoint, nLucky, nSummontype, nSummonExp,
                                                SummonADReward, nGainRuby, nMaxRuby, nWeeklySummonCount));
};

struct _PACKET_REQUEST_SUMMON_LEVEL_UP_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SUMMON_LEVEL_UP_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SUMMON_LEVEL_UP_REWARD_ID;
    int32_t nID = kId;
    int32_t nSummonID = 0;
    RECORD(_PACKET_REQUEST_SUMMON_LEVEL_UP_REWARD, FIELDS(nID, nSummonID));
};

struct _PACKET_RESPONSE_SUMMON_LEVEL_UP_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SUMMON_LEVEL_UP_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> ItemData;
    SharedList<int32_t> nSummonLev;
    // One item record despite the name; the list in this response is ItemData.
    Shared<Struct::_ITEM_DATA> Inventory;
    RECORD(_PACKET_RESPONSE_SUMMON_LEVEL_UP_REWARD, FIELDS(nID, nReturnCode, ItemData, nSummonLev, Inventory));
};

} // namespace Zelqor::Packet
