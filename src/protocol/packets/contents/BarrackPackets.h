/*
 * Describes the messages of the barrack: raising its level, recruiting soldiers, and equipping,
 * selling, enchanting and locking them. Recruiting works by nSlot, whereas a soldier that exists
 * is named by nSoldierSerial. The replies to the level-up and to the recruiting requests bring
 * materials and a whole barrack record, while those about a single soldier give just the values
 * concerned. Requests and replies are paired through kReplyId, and each reply has an nReturnCode.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/arcana/BarrackData.h"

namespace Zelqor::Packet {

// Has no field besides its id, so the client can't choose a level or a price here.
struct _PACKET_REQUEST_BARRACK_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_BARRACK_LEVELUP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_BARRACK_LEVELUP_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_BARRACK_LEVELUP, FIELDS(nID));
};

struct _PACKET_RESPONSE_BARRACK_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_BARRACK_LEVELUP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // The same pair of Materials and Barrack returns in the three recruiting replies below, so one
    // way of applying it can serve all four.
    SharedList<Shared<Struct::_ARCANA_MATERIAL>> Materials;
    Shared<Struct::_BARRACK_DATA> Barrack;
    RECORD(_PACKET_RESPONSE_BARRACK_LEVELUP, FIELDS(nID, nReturnCode, Materials, Barrack));
};

struct _PACKET_REQUEST_SOLDIER_RECRUIT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SOLDIER_RECRUIT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SOLDIER_RECRUIT_ID;
    int32_t nID = kId;
    int32_t nSlot = 0;
    // Unsigned, unlike nSlot beside it, so a negative marker such as -1 would turn into
    // 4294967295.
    uint32_t nIndex = 0;
    RECORD(_PACKET_REQUEST_SOLDIER_RECRUIT, FIELDS(nID, nSlot, nIndex));
};

struct _PACKET_RESPONSE_SOLDIER_RECRUIT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SOLDIER_RECRUIT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ARCANA_MATERIAL>> Materials;
    Shared<Struct::_BARRACK_DATA> Barrack;
    RECORD(_PACKET_RESPONSE_SOLDIER_RECRUIT, FIELDS(nID, nReturnCode, Materials, Barrack));
};

// Lacks the nIndex of the ordinary recruit request: the slot alone says which recruitment is
// meant.
struct _PACKET_REQUEST_SOLDIER_IMMEDIATE_RECRUIT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SOLDIER_IMMEDIATE_RECRUIT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SOLDIER_IMMEDIATE_RECRUIT_ID;
    int32_t nID = kId;
    int32_t nSlot = 0;
    RECORD(_PACKET_REQUEST_SOLDIER_IMMEDIATE_RECRUIT, FIELDS(nID, nSlot));
};

struct _PACKET_RESPONSE_SOLDIER_IMMEDIATE_RECRUIT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SOLDIER_IMMEDIATE_RECRUIT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ARCANA_MATERIAL>> Materials;
    Shared<Struct::_BARRACK_DATA> Barrack;
    RECORD(_PACKET_RESPONSE_SOLDIER_IMMEDIATE_RECRUIT, FIELDS(nID, nReturnCode, Materials, Barrack));
};

// A step of its own after recruiting, again by slot, as the request knows no serial yet.
struct _PACKET_REQUEST_SOLDIER_RECRUIT_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SOLDIER_RECRUIT_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SOLDIER_RECRUIT_REWARD_ID;
    int32_t nID = kId;
    int32_t nSlot = 0;
    RECORD(_PACKET_REQUEST_SOLDIER_RECRUIT_REWARD, FIELDS(nID, nSlot));
};

// No field singles out the new soldier, so it has to be found through the barrack record.
struct _PACKET_RESPONSE_SOLDIER_RECRUIT_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SOLDIER_RECRUIT_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ARCANA_MATERIAL>> Materials;
    Shared<Struct::_BARRACK_DATA> Barrack;
    RECORD(_PACKET_RESPONSE_SOLDIER_RECRUIT_REWARD, FIELDS(nID, nReturnCode, Materials, Barrack));
};

struct _PACKET_REQUEST_SOLDIER_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SOLDIER_EQUIP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SOLDIER_EQUIP_ID;
    int32_t nID = kId;
    int32_t nSelect = 0; ///< The attack or the defence line-up.
    uint32_t nSoldierSerial = 0;
    RECORD(_PACKET_REQUEST_SOLDIER_EQUIP, FIELDS(nID, nSelect, nSoldierSerial));
};

// Brings both line-ups, although the request selects one of them, and does not repeat nSelect. The
// receiver therefore can't tell from the reply alone which one was changed.
struct _PACKET_RESPONSE_SOLDIER_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SOLDIER_EQUIP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // The entries have the type of nSoldierSerial, not that of a slot.
    SharedList<uint32_t> AttackEquip;
    SharedList<uint32_t> DefenceEquip;
    RECORD(_PACKET_RESPONSE_SOLDIER_EQUIP, FIELDS(nID, nReturnCode, AttackEquip, DefenceEquip));
};

struct _PACKET_REQUEST_SOLDIER_UNEQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SOLDIER_UNEQUIP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SOLDIER_UNEQUIP_ID;
    int32_t nID = kId;
    // Has the same meaning as in the equip request.
    int32_t nSelect = 0;
    uint32_t nSoldierSerial = 0;
    RECORD(_PACKET_REQUEST_SOLDIER_UNEQUIP, FIELDS(nID, nSelect, nSoldierSerial));
};

// Has the same fields as the equip reply, but its own id, so the two remain separate types.
struct _PACKET_RESPONSE_SOLDIER_UNEQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SOLDIER_UNEQUIP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<uint32_t> AttackEquip;
    SharedList<uint32_t> DefenceEquip;
    RECORD(_PACKET_RESPONSE_SOLDIER_UNEQUIP, FIELDS(nID, nReturnCode, AttackEquip, DefenceEquip));
};

struct _PACKET_REQUEST_SOLDIER_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SOLDIER_SELL_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SOLDIER_SELL_ID;
    int32_t nID = kId;
    uint32_t nSoldierSerial = 0;
    RECORD(_PACKET_REQUEST_SOLDIER_SELL, FIELDS(nID, nSoldierSerial));
};

// Names the soldier but brings neither a barrack record nor a currency, so the serial is all there
// is to find the entry by.
struct _PACKET_RESPONSE_SOLDIER_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SOLDIER_SELL_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nSoldierSerial = 0;
    RECORD(_PACKET_RESPONSE_SOLDIER_SELL, FIELDS(nID, nReturnCode, nSoldierSerial));
};

struct _PACKET_REQUEST_SOLDIER_ENCHANT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SOLDIER_ENCHANT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SOLDIER_ENCHANT_ID;
    int32_t nID = kId;
    uint32_t nSoldierSerial = 0;
    RECORD(_PACKET_REQUEST_SOLDIER_ENCHANT, FIELDS(nID, nSoldierSerial));
};

// Of the replies about a single soldier, the only one with materials. It has no barrack record, so
// nEnchant must be applied to the soldier with this serial.
struct _PACKET_RESPONSE_SOLDIER_ENCHANT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SOLDIER_ENCHANT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ARCANA_MATERIAL>> Materials;
    uint32_t nSoldierSerial = 0;
    int32_t nEnchant = 0;
    RECORD(_PACKET_RESPONSE_SOLDIER_ENCHANT, FIELDS(nID, nReturnCode, Materials, nSoldierSerial, nEnchant));
};

// Has no field for the wanted state, so the same message has to serve for locking and unlocking;
// the outcome is in nLock of the reply.
struct _PACKET_REQUEST_SOLDIER_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SOLDIER_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SOLDIER_LOCK_ID;
    int32_t nID = kId;
    uint32_t nSoldierSerial = 0;
    RECORD(_PACKET_REQUEST_SOLDIER_LOCK, FIELDS(nID, nSoldierSerial));
};

struct _PACKET_RESPONSE_SOLDIER_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SOLDIER_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nSoldierSerial = 0;
    // An int32_t and not a bool, so the record holds it as a number.
    int32_t nLock = 0;
    RECORD(_PACKET_RESPONSE_SOLDIER_LOCK, FIELDS(nID, nReturnCode, nSoldierSerial, nLock));
};

struct _PACKET_REQUEST_CHARGE_SOLDIERGAGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_CHARGE_SOLDIERGAGE_ID;
    // The reply's id is spelled PAKCET, as is its struct below. The two must agree, and a search
    // for PACKET misses both.
    static constexpr int32_t kReplyId = Protocol::_PAKCET_RESPONSE_CHARGE_SOLDIERGAGE_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_CHARGE_SOLDIERGAGE, FIELDS(nID));
};

struct _PAKCET_RESPONSE_CHARGE_SOLDIERGAGE {
    static constexpr int32_t kId = Protocol::_PAKCET_RESPONSE_CHARGE_SOLDIERGAGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSoldierGage = 0;
    // Has no type prefix, unlike its neighbours, and the FIELDS list must use the name exactly as
    // it stands. It is 64 bits wide, whereas nSoldierGage has 32.
    int64_t Diamond = 0;
    RECORD(_PAKCET_RESPONSE_CHARGE_SOLDIERGAGE, FIELDS(nID, nReturnCode, nSoldierGage, Diamond));
};

} // namespace Zelqor::Packet
