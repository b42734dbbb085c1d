#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_MIX_ACC_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_MIX_ACC_ITEM_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_MIX_ACC_ITEM_ID;
    int32_t nID = kId;
    int32_t nMixType = 2;
    SharedList<int32_t> ItemArray;
    int32_t nGradeSlots = 0;
    RECORD(_PACKET_REQUEST_MIX_ACC_ITEM, FIELDS(nID, nMixType, ItemArray, nGradeSlots));
};

struct _PACKET_RESPONSE_MIX_ACC_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_MIX_ACC_ITEM_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> AccData;
    SharedList<Shared<Struct::_ITEM_DATA>> ItemData;
    int32_t nGradeSlots = 0;
    RECORD(_PACKET_RESPONSE_MIX_ACC_ITEM, FIELDS(nID, nReturnCode, AccData, ItemData, nGradeSlots));
};

struct _PACKET_REQUEST_EQUIP_ACC {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_EQUIP_ACC_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_EQUIP_ACC_ID;
    int32_t nID = kId;
    int32_t nType = 0;
    int32_t AccDeck = 0;
    SharedList<int32_t> nEquipAcc;
    RECORD(_PACKET_REQUEST_EQUIP_ACC, FIELDS(nID, nType, AccDeck, nEquipAcc));
};

struct _PACKET_RESPONSE_EQUIP_ACC {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_EQUIP_ACC_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_COMB_DECK>> CombDeck;
    SharedList<Shared<Struct::_RING_DECK>> RingDeck;
    SharedList<Shared<Struct::_NEKLACE_DECK>> NeklaceDeck;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_EQUIP_ACC, FIELDS(nID, nReturnCode, CombDeck, RingDeck, NeklaceDeck, llAbility, LastAbility,
                                              fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_ACCPRESET_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ACCPRESET_CHANGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ACCPRESET_CHANGE_ID;
    int32_t nID = kId;
    int32_t nType = 0;
    int32_t nAccPreset = 0;
    RECORD(_PACKET_REQUEST_ACCPRESET_CHANGE, FIELDS(nID, nType, nAccPreset));
};

struct _PACKET_RESPONSE_ACCPRESET_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ACCPRESET_CHANGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    int32_t nAccPreset = 0;
    RECORD(_PACKET_RESPONSE_ACCPRESET_CHANGE,
           FIELDS(nID, nReturnCode, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty, nAccPreset));
};

struct _PACKET_REQUEST_ACC_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ACC_OPTION_CHANGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ACC_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    int32_t nAuto = 0;
    int32_t nGrade = 0;
    SharedList<int32_t> nSelect;
    RECORD(_PACKET_REQUEST_ACC_OPTION_CHANGE, FIELDS(nID, nItemID, nAuto, nGrade, nSelect));
};

struct _PACKET_RESPONSE_ACC_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ACC_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> AccData;
    int64_t OPTION_SMITHING_STONE = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_ACC_OPTION_CHANGE, FIELDS(nID, nReturnCode, AccData, OPTION_SMITHING_STONE, llAbility,
                                                      LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_ACC_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ACC_OPTION_BUY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ACC_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    SharedList<int32_t> nSlots;
    int32_t nGroup = 0;
    int32_t nGrade = 0;
    RECORD(_PACKET_REQUEST_ACC_OPTION_BUY, FIELDS(nID, nItemID, nSlots, nGroup, nGrade));
};

struct _PACKET_RESPONSE_ACC_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ACC_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> AccData;
    SharedList<int64_t> llPoint;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_ACC_OPTION_BUY,
           FIELDS(nID, nReturnCode, AccData, llPoint, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_ACC_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ACC_INFO_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ACC_INFO_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_ACC_INFO, FIELDS(nID));
};

struct _PACKET_RESPONSE_ACC_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ACC_INFO_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> AccData;
    SharedList<int32_t> nTotalEnchant;
    SharedList<Shared<Struct::_COMB_DECK>> CombDeck;
    SharedList<Shared<Struct::_RING_DECK>> RingDeck;
    SharedList<Shared<Struct::_NEKLACE_DECK>> NeklaceDeck;
    RECORD(_PACKET_RESPONSE_ACC_INFO,
           FIELDS(nID, nReturnCode, AccData, nTotalEnchant, CombDeck, RingDeck, NeklaceDeck));
};

} // namespace Zelqor::Packet
