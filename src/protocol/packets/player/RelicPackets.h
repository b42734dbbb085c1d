/*
 * Lays out the messages for converting, levelling, selling and enchanting relics and seals, and
 * for relic missions. A request names the object and any materials; its reply, found through
 * kReplyId, returns the new state. Replies that can change the player's stats carry them in one
 * fixed run, from llAbility to nPenalty, while the sale reply carries point balances instead.
 * Mission progress arrives in a message of its own that answers no request.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_RELIC_CONVERT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RELIC_CONVERT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RELIC_CONVERT_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    // The reply uses the same element type for its list but calls it MaterialItems, so the two
    // lists are compatible although their names differ.
    SharedList<Shared<Struct::_RELIC_MATERIAL>> Materials;
    RECORD(_PACKET_REQUEST_RELIC_CONVERT, FIELDS(nID, nItemID, Materials));
};

struct _PACKET_RESPONSE_RELIC_CONVERT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RELIC_CONVERT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // A dedicated result type, not the _ITEM_DATA that the level-up and sale replies carry.
    Shared<Struct::_RELIC_CONVERT> RelicConvert;
    SharedList<Shared<Struct::_RELIC_MATERIAL>> MaterialItems;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_RELIC_CONVERT, FIELDS(nID, nReturnCode, RelicConvert, MaterialItems, llAbility, LastAbility,
                                                  fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_RELIC_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RELIC_LEVELUP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RELIC_LEVELUP_ID;
    int32_t nID = kId;
    // Names only the relic. There is no material list or count, so the cost has to be determined
    // by the receiver.
    int32_t nRelicID = 0;
    RECORD(_PACKET_REQUEST_RELIC_LEVELUP, FIELDS(nID, nRelicID));
};

struct _PACKET_RESPONSE_RELIC_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RELIC_LEVELUP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Id, group and level are returned together, so the receiver can replace its entry without
    // working out the new level itself.
    int32_t nRelicID = 0;
    int32_t nRelicGroup = 0;
    int32_t nRelicLevel = 0;
    // One item, not a list, so a level-up reports a single changed item stack besides the relic.
    Shared<Struct::_ITEM_DATA> ItemData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_RELIC_LEVELUP, FIELDS(nID, nReturnCode, nRelicID, nRelicGroup, nRelicLevel, ItemData,
                                                  llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_SEAL_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SEAL_LEVELUP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SEAL_LEVELUP_ID;
    int32_t nID = kId;
    int32_t nSealID = 0;
    RECORD(_PACKET_REQUEST_SEAL_LEVELUP, FIELDS(nID, nSealID));
};

// Mirrors the relic level-up reply field by field under seal names, with llPoint added at the end.
// The extra list means that a seal level-up also reports point balances.
struct _PACKET_RESPONSE_SEAL_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SEAL_LEVELUP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSealID = 0;
    int32_t nSealGroup = 0;
    int32_t nSealLevel = 0;
    Shared<Struct::_ITEM_DATA> ItemData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    // Last in the layout, after the stat fields. Moving it next to ItemData would mean changing
    // the FIELDS order as well.
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_SEAL_LEVELUP, FIELDS(nID, nReturnCode, nSealID, nSealGroup, nSealLevel, ItemData, llAbility,
                                                 LastAbility, fPenetRate, fHitRate, nPenalty, llPoint));
};

struct _PACKET_REQUEST_RELIC_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RELIC_SELL_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RELIC_SELL_ID;
    int32_t nID = kId;
    int32_t nRelicID = 0;
    RECORD(_PACKET_REQUEST_RELIC_SELL, FIELDS(nID, nRelicID));
};

// Returns the relic id, one item and the balances, but no stats. A receiver that needs fresh stats
// after a sale has to get them from another message.
struct _PACKET_RESPONSE_RELIC_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RELIC_SELL_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nRelicID = 0;
    Shared<Struct::_ITEM_DATA> ItemData;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_RELIC_SELL, FIELDS(nID, nReturnCode, nRelicID, ItemData, llPoint));
};

struct _PACKET_REQUEST_RELIC2_ENCHANT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RELIC2_ENCHANT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RELIC2_ENCHANT_ID;
    int32_t nID = kId;
    // Unsigned here and in the nested _MAIN_ITEM, while the older relic requests use int32_t.
    // Values from 0 to 2147483647 are the same in both types.
    uint32_t nItemID = 0;
    // Plain numbers, not material structs as in the convert request, so no amount can be given
    // with an entry.
    SharedList<int32_t> Materials;
    RECORD(_PACKET_REQUEST_RELIC2_ENCHANT, FIELDS(nID, nItemID, Materials));
};

struct _PACKET_RESPONSE_RELIC2_ENCHANT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RELIC2_ENCHANT_ID;

    // Nested because it belongs to this reply alone. It pairs the level with a 64-bit experience
    // value, so the receiver gets both after one enchant and need not derive one from the other.
    struct _MAIN_ITEM {
        uint32_t nItemID = 0;
        int64_t nItemExp = 0;
        int32_t nLevel = 0;
        RECORD(_MAIN_ITEM, FIELDS(nItemID, nItemExp, nLevel));
    };

    // Holds only a slot number and no item id or count, so the receiver has to look the item up by
    // its slot.
    struct _MATERIAL_ITEM {
        int32_t nSlotID = 0;
        RECORD(_MATERIAL_ITEM, FIELDS(nSlotID));
    };

    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<_MAIN_ITEM> MainItem;
    SharedList<Shared<_MATERIAL_ITEM>> MaterialItems;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_RELIC2_ENCHANT,
           FIELDS(nID, nReturnCode, MainItem, MaterialItems, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_RELIC2_MISSION_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_RELIC2_MISSION_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_RELIC2_MISSION_REWARD_ID;
    int32_t nID = kId;
    // A list in spite of its singular name, so several missions can be claimed with one request.
    SharedList<uint32_t> nMissionID;
    RECORD(_PACKET_REQUEST_RELIC2_MISSION_REWARD, FIELDS(nID, nMissionID));
};

// Does not say which missions were paid out. The sender has to remember the ids it asked for; what
// comes back is one result code for the whole list, plus the stats.
struct _PACKET_RESPONSE_RELIC2_MISSION_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_RELIC2_MISSION_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_RELIC2_MISSION_REWARD,
           FIELDS(nID, nReturnCode, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

// Has no kReplyId and no return code, because it reports a change and is not an answer. It covers
// one mission, so changes in three missions take three messages.
struct _PACKET_SEND_RELIC2_MISSION_UPDATE {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_RELIC2_MISSION_UPDATE_ID;
    int32_t nID = kId;
    uint32_t nMissionID = 0;
    int32_t nMissionState = 0;
    int32_t nCount = 0;
    RECORD(_PACKET_SEND_RELIC2_MISSION_UPDATE, FIELDS(nID, nMissionID, nMissionState, nCount));
};

} // namespace Zelqor::Packet
