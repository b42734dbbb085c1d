#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_FIGURE_REDDOT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_FIGURE_REDDOT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_FIGURE_REDDOT_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nRedDot = 0;
    RECORD(_PACKET_REQUEST_FIGURE_REDDOT, FIELDS(nID, nSlotID, nRedDot));
};

struct _PACKET_RESPONSE_FIGURE_REDDOT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_FIGURE_REDDOT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> FigureData;
    RECORD(_PACKET_RESPONSE_FIGURE_REDDOT, FIELDS(nID, nReturnCode, FigureData));
};

struct _PACKET_REQUEST_FIGURE_REDDOT_SET {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_FIGURE_REDDOT_SET_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_FIGURE_REDDOT_SET_ID;
    int32_t nID = kId;
    int32_t nRedDot = 0;
    RECORD(_PACKET_REQUEST_FIGURE_REDDOT_SET, FIELDS(nID, nRedDot));
};

struct _PACKET_RESPONSE_FIGURE_REDDOT_SET {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_FIGURE_REDDOT_SET_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_FIGURE_REDDOT_SET, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_FIGURE_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_FIGURE_OPTION_BUY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_FIGURE_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    SharedList<int32_t> nSlots;
    int32_t nGroup = 0;
    int32_t nGrade = 0;
    RECORD(_PACKET_REQUEST_FIGURE_OPTION_BUY, FIELDS(nID, nSlotID, nSlots, nGroup, nGrade));
};

struct _PACKET_RESPONSE_FIGURE_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_FIGURE_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> FigureData;
    SharedList<int64_t> llPoint;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_FIGURE_OPTION_BUY,
           FIELDS(nID, nReturnCode, FigureData, llPoint, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_FIGURE_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_FIGURE_SELL_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_FIGURE_SELL_ID;
    int32_t nID = kId;
    SharedList<int32_t> nSlots;
    int32_t nType = 0;
    RECORD(_PACKET_REQUEST_FIGURE_SELL, FIELDS(nID, nSlots, nType));
};

struct _PACKET_RESPONSE_FIGURE_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_FIGURE_SELL_ID;

    struct RewardData {
        int32_t rewardtype = 0;
        int32_t rewardvalue = 0;
        RECORD(RewardData, FIELDS(rewardtype, rewardvalue));
    };

    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<int32_t> nSlots;
    SharedList<Shared<RewardData>> reward;
    RECORD(_PACKET_RESPONSE_FIGURE_SELL, FIELDS(nID, nReturnCode, nSlots, reward));
};

struct _PACKET_REQUEST_FIGURE_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_FIGURE_EQUIP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_FIGURE_EQUIP_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nType = 0;
    int32_t nEquipSlot = 0;
    RECORD(_PACKET_REQUEST_FIGURE_EQUIP, FIELDS(nID, nSlotID, nType, nEquipSlot));
};

struct _PACKET_RESPONSE_FIGURE_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_FIGURE_EQUIP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSlotID = 0;
    int32_t nType = 0;
    int32_t nEquipSlot = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_FIGURE_EQUIP, FIELDS(nID, nReturnCode, nSlotID, nType, nEquipSlot, llAbility, LastAbility,
                                                 fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_ENCHANT_FIGURE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ENCHANT_FIGURE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ENCHANT_FIGURE_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    SharedList<int32_t> SlotArray; ///< The pieces fed to it.
    RECORD(_PACKET_REQUEST_ENCHANT_FIGURE, FIELDS(nID, nSlotID, SlotArray));
};

struct _PACKET_RESPONSE_ENCHANT_FIGURE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ENCHANT_FIGURE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> FigureData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_ENCHANT_FIGURE,
           FIELDS(nID, nReturnCode, FigureData, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

/// Passes one figure's enchantment on to another.
struct _PACKET_REQUEST_SUCCESSION_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SUCCESSION_ITEM_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SUCCESSION_ITEM_ID;
    int32_t nID = kId;
    int32_t nFromSlotID = 0;
    int32_t nTargetSlotID = 0;
    RECORD(_PACKET_REQUEST_SUCCESSION_ITEM, FIELDS(nID, nFromSlotID, nTargetSlotID));
};

struct _PACKET_RESPONSE_SUCCESSION_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SUCCESSION_ITEM_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> FigureData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_SUCCESSION_ITEM,
           FIELDS(nID, nReturnCode, FigureData, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_MIX_FIGURE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_MIX_FIGURE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_MIX_FIGURE_ID;
    int32_t nID = kId;
    SharedList<int32_t> FigureArray;
    int32_t nGradeSlots = 0;
    RECORD(_PACKET_REQUEST_MIX_FIGURE, FIELDS(nID, FigureArray, nGradeSlots));
};

struct _PACKET_RESPONSE_MIX_FIGURE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_MIX_FIGURE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> FigureData;
    int32_t nGradeSlots = 0;
    RECORD(_PACKET_RESPONSE_MIX_FIGURE, FIELDS(nID, nReturnCode, FigureData, nGradeSlots));
};

struct _PACKET_REQUEST_FIGURE_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_FIGURE_OPTION_CHANGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_FIGURE_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nAuto = 0;
    int32_t nGrade = 0;
    SharedList<int32_t> nSelect;
    RECORD(_PACKET_REQUEST_FIGURE_OPTION_CHANGE, FIELDS(nID, nSlotID, nAuto, nGrade, nSelect));
};

struct _PACKET_RESPONSE_FIGURE_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_FIGURE_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> FigureData;
    int64_t OPTION_SMITHING_STONE = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_FIGURE_OPTION_CHANGE, FIELDS(nID, nReturnCode, FigureData, OPTION_SMITHING_STONE, llAbility,
                                                         LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_FIGURE_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_FIGURE_OPTION_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_FIGURE_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    SharedList<int32_t> nSlots;
    RECORD(_PACKET_REQUEST_FIGURE_OPTION_LOCK, FIELDS(nID, nSlotID, nSlots));
};

struct _PACKET_RESPONSE_FIGURE_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_FIGURE_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> FigureData;
    RECORD(_PACKET_RESPONSE_FIGURE_OPTION_LOCK, FIELDS(nID, nReturnCode, FigureData));
};

struct _PACKET_REQUEST_FIGURE_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_FIGURE_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_FIGURE_LOCK_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nLockState = 0;
    RECORD(_PACKET_REQUEST_FIGURE_LOCK, FIELDS(nID, nSlotID, nLockState));
};

struct _PACKET_RESPONSE_FIGURE_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_FIGURE_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSlotID = 0;
    int32_t nLockState = 0;
    RECORD(_PACKET_RESPONSE_FIGURE_LOCK, FIELDS(nID, nReturnCode, nSlotID, nLockState));
};

} // namespace Zelqor::Packet
