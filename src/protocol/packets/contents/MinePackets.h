/*
 * Defines the messages for the arcana mines and for listing, refreshing and attacking mines, as
 * records of data without behaviour of their own. A request holds its own id in kId and the id of
 * its answer in kReplyId, which is the same constant the matching response uses as kId, so both
 * sides can be paired at compile time. Each instance starts with its id member set to kId, and
 * that member comes first in the field list. Responses add nReturnCode beside any data they bring
 * back.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/MineEnums.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

// Has no kReplyId, and no request in this header names its id as a reply. It brings a return code
// but no arcana data; the load response below is the message that carries it.
struct _PACKET_BROADCAST_ACTIVE_ARCANA {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_ACTIVE_ARCANA_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // The field list is kept by hand, in declaration order. A new member has to be added here as
    // well, or it stays outside the record's description.
    RECORD(_PACKET_BROADCAST_ACTIVE_ARCANA, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_LOAD_ARCANA {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_LOAD_ARCANA_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_LOAD_ARCANA_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_LOAD_ARCANA, FIELDS(nID));
};

struct _PACKET_RESPONSE_LOAD_ARCANA {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_LOAD_ARCANA_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ARCANAMINE_DATA> ArcanaMine;
    SharedList<Shared<Struct::_GUARDIANCARD_TAB>> GuardianCardTab;
    SharedList<Shared<Struct::_ITEM_DATA>> GuardianCardData;
    // Holds bare int32_t values rather than pointers into GuardianCardData, so any link from a
    // lock entry to a card has to be made by value.
    SharedList<int32_t> nGuardianCardLockList;
    RECORD(_PACKET_RESPONSE_LOAD_ARCANA,
           FIELDS(nID, nReturnCode, ArcanaMine, GuardianCardTab, GuardianCardData, nGuardianCardLockList));
};

struct _PACKET_REQUEST_GET_REWARD_ARCANAMINE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GET_REWARD_ARCANAMINE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GET_REWARD_ARCANAMINE_ID;
    int32_t nID = kId;
    // The empty braces zero the enumeration, so an unset eMine has a defined value. That zero
    // can't be told apart from a deliberate choice, so a sender must set the mine itself.
    Enum::eARCANAMINE eMine{};
    RECORD(_PACKET_REQUEST_GET_REWARD_ARCANAMINE, FIELDS(nID, eMine));
};

// Names neither the mine nor the reward, so the requester has to remember which eMine it asked
// for.
struct _PACKET_RESPONSE_GET_REWARD_ARCANAMINE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GET_REWARD_ARCANAMINE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_GET_REWARD_ARCANAMINE, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_LEVELUP_ARCANAMINE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_LEVELUP_ARCANAMINE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_LEVELUP_ARCANAMINE_ID;
    int32_t nID = kId;
    Enum::eARCANAMINE eMine{};
    RECORD(_PACKET_REQUEST_LEVELUP_ARCANAMINE, FIELDS(nID, eMine));
};

// Repeats eMine, unlike the reward reply above, so nLevel and nGrade can be applied to the right
// mine without looking back at the request.
struct _PACKET_RESPONSE_LEVELUP_ARCANAMINE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_LEVELUP_ARCANAMINE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Enum::eARCANAMINE eMine{};
    int32_t nLevel = 0;
    int32_t nGrade = 0;
    SharedList<Shared<Struct::_ARCANA_MATERIAL>> Materials;
    RECORD(_PACKET_RESPONSE_LEVELUP_ARCANAMINE, FIELDS(nID, nReturnCode, eMine, nLevel, nGrade, Materials));
};

struct _PACKET_REQUEST_GET_MINE_LIST {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GET_MINE_LIST_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GET_MINE_LIST_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_GET_MINE_LIST, FIELDS(nID));
};

struct _PACKET_RESPONSE_GET_MINE_LIST {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GET_MINE_LIST_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_MINE_LOOTING_DATA>> MineList;
    RECORD(_PACKET_RESPONSE_GET_MINE_LIST, FIELDS(nID, nReturnCode, MineList));
};

// The reply to this brings only a return code. The list itself travels in
// _PACKET_RESPONSE_GET_MINE_LIST, the one message here with a MineList.
struct _PACKET_REQUEST_REFRESH_MINE_LIST {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_REFRESH_MINE_LIST_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_REFRESH_MINE_LIST_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_REFRESH_MINE_LIST, FIELDS(nID));
};

struct _PACKET_RESPONSE_REFRESH_MINE_LIST {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_REFRESH_MINE_LIST_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_REFRESH_MINE_LIST, FIELDS(nID, nReturnCode));
};

// Opens an attack that is spread over two exchanges: this one names the player, and
// _PACKET_REQUEST_MINE_ATTACK_END later gives the result.
struct _PACKET_REQUEST_MINE_ATTACK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_MINE_ATTACK_ID;
    // Both this constant and the response struct begin with _PACKETE_, so a search for
    // _PACKET_RESPONSE_ doesn't find them.
    static constexpr int32_t kReplyId = Protocol::_PACKETE_RESPONSE_MINE_ATTACK_ID;
    int32_t nID = kId;
    uint32_t nPlayerID = 0;
    RECORD(_PACKET_REQUEST_MINE_ATTACK, FIELDS(nID, nPlayerID));
};

struct _PACKETE_RESPONSE_MINE_ATTACK {
    static constexpr int32_t kId = Protocol::_PACKETE_RESPONSE_MINE_ATTACK_ID;
    int32_t nId = kId; ///< Arrives as "nID", like every other.
    int32_t nReturnCode = 0;
    RECORD(_PACKETE_RESPONSE_MINE_ATTACK, FIELDS(nId, nReturnCode));
};

// Carries no player id, so the receiver has to tie nResult to the attack that was started before.
struct _PACKET_REQUEST_MINE_ATTACK_END {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_MINE_ATTACK_END_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_MINE_ATTACK_END_ID;
    int32_t nID = kId;
    int32_t nResult = 0;
    RECORD(_PACKET_REQUEST_MINE_ATTACK_END, FIELDS(nID, nResult));
};

struct _PACKET_RESPONSE_MINE_ATTACK_END {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_MINE_ATTACK_END_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nResult = 0;
    int64_t PlunderTicket = 0;
    int32_t SoldierGage = 0;
    RECORD(_PACKET_RESPONSE_MINE_ATTACK_END, FIELDS(nID, nReturnCode, nResult, PlunderTicket, SoldierGage));
};

// Needs a single exchange, unlike the normal attack: there is no matching end message, and the
// result comes back in the response.
struct _PACEKT_REQUEST_MINE_STEALTH_ATTACK {
    static constexpr int32_t kId = Protocol::_PACEKT_REQUEST_MINE_STEALTH_ATTACK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACEKT_RESPONSE_MINE_STEALTH_ATTACK_ID;
    int32_t nID = kId;
    uint32_t nPlayerID = 0;
    RECORD(_PACEKT_REQUEST_MINE_STEALTH_ATTACK, FIELDS(nID, nPlayerID));
};

struct _PACEKT_RESPONSE_MINE_STEALTH_ATTACK {
    static constexpr int32_t kId = Protocol::_PACEKT_RESPONSE_MINE_STEALTH_ATTACK_ID;
    int32_t nID = kId;
    // Stands before nReturnCode, the reverse of _PACKET_RESPONSE_MINE_ATTACK_END. Both are
    // int32_t, so code that relies on position would swap them without a compile error.
    int32_t nResult = 0;
    int32_t nReturnCode = 0;
    int64_t PlunderTicket = 0;
    RECORD(_PACEKT_RESPONSE_MINE_STEALTH_ATTACK, FIELDS(nID, nResult, nReturnCode, PlunderTicket));
};

// Has no eMine, since it isn't aimed at one mine as _PACKET_REQUEST_GET_REWARD_ARCANAMINE is.
struct _PACKET_REQUEST_GET_REWARD_ARCANAMINE_ALL {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GET_REWARD_ARCANAMINE_ALL_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GET_REWARD_ARCANAMINE_ALL_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_GET_REWARD_ARCANAMINE_ALL, FIELDS(nID));
};

struct _PACKET_RESPONSE_GET_REWARD_ARCANAMINE_ALL {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GET_REWARD_ARCANAMINE_ALL_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_GET_REWARD_ARCANAMINE_ALL, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_SKIP_ARCANAMINE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SKIP_ARCANAMINE_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SKIP_ARCANAMINE_REWARD_ID;
    int32_t nID = kId;
    Enum::eARCANAMINE eMine{};
    int32_t nCount = 0;
    RECORD(_PACKET_REQUEST_SKIP_ARCANAMINE_REWARD, FIELDS(nID, eMine, nCount));
};

struct _PACKET_RESPONSE_SKIP_ARCANAMINE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SKIP_ARCANAMINE_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // The items come back without the eMine and nCount of the request. _REWARD_ITEM is found
    // without the Struct:: prefix that the other payload types in this header need.
    SharedList<Shared<_REWARD_ITEM>> RewardItem;
    RECORD(_PACKET_RESPONSE_SKIP_ARCANAMINE_REWARD, FIELDS(nID, nReturnCode, RewardItem));
};

} // namespace Zelqor::Packet
