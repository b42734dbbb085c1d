/*
 * Defines the message pairs for guardian cards: equip, enchant, mix, option change, option lock,
 * card lock, red dots and option buy. The structs follow the pattern of the gold card packets,
 * with a request's kReplyId matching the kId of the response after it. They use their own IDs and
 * their own member name, GuardianCardData, so handlers cannot be shared by simply changing the
 * type. Replies that affect stats carry the group from llAbility to nPenalty.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

// Same three selectors as the gold card equip request, so only the ID shows which kind of card
// nSlotID refers to.
struct _PACKET_REQUEST_GUARDIANCARD_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUARDIANCARD_EQUIP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_EQUIP_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nType = 0;
    int32_t nEquipSlot = 0;
    RECORD(_PACKET_REQUEST_GUARDIANCARD_EQUIP, FIELDS(nID, nSlotID, nType, nEquipSlot));
};

// Ends with the stat group; the three cost fields of the gold card equip reply have no counterpart
// here.
struct _PACKET_RESPONSE_GUARDIANCARD_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_EQUIP_ID;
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
    RECORD(_PACKET_RESPONSE_GUARDIANCARD_EQUIP, FIELDS(nID, nReturnCode, nSlotID, nType, nEquipSlot, llAbility,
                                                       LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_ENCHANT_GUARDIANCARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ENCHANT_GUARDIANCARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ENCHANT_GUARDIANCARD_ID;
    int32_t nID = kId;
    // The card being enchanted; it is not part of SlotArray by itself, so a count of pieces must
    // not include it.
    int32_t nSlotID = 0;
    SharedList<int32_t> SlotArray; ///< The pieces fed to it.
    RECORD(_PACKET_REQUEST_ENCHANT_GUARDIANCARD, FIELDS(nID, nSlotID, SlotArray));
};

struct _PACKET_RESPONSE_ENCHANT_GUARDIANCARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ENCHANT_GUARDIANCARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // A list here and in the mix reply, but a single item in the option and red dot replies below.
    SharedList<Shared<Struct::_ITEM_DATA>> GuardianCardData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    // Holds integers without naming their kind, so an entry is known by its position in the list.
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_ENCHANT_GUARDIANCARD,
           FIELDS(nID, nReturnCode, GuardianCardData, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty, llPoint));
};

struct _PACKET_REQUEST_MIX_GUARDIANCARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_MIX_GUARDIANCARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_MIX_GUARDIANCARD_ID;
    int32_t nID = kId;
    // Takes the place of nSlotID, since a mix starts from several cards and not from one target.
    SharedList<int32_t> GuardianCardArray;
    int32_t nGradeSlots = 0;
    RECORD(_PACKET_REQUEST_MIX_GUARDIANCARD, FIELDS(nID, GuardianCardArray, nGradeSlots));
};

struct _PACKET_RESPONSE_MIX_GUARDIANCARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_MIX_GUARDIANCARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> GuardianCardData;
    // Same name and type as in the request, which lets a handler read the value without going back
    // to what was sent.
    int32_t nGradeSlots = 0;
    RECORD(_PACKET_RESPONSE_MIX_GUARDIANCARD, FIELDS(nID, nReturnCode, GuardianCardData, nGradeSlots));
};

struct _PACKET_REQUEST_GUARDIANCARD_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUARDIANCARD_OPTION_CHANGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nAuto = 0;
    int32_t nGrade = 0;
    // Has no fixed length, and nothing ties its size to nAuto or nGrade, so check for an empty
    // list before indexing.
    SharedList<int32_t> nSelect;
    RECORD(_PACKET_REQUEST_GUARDIANCARD_OPTION_CHANGE, FIELDS(nID, nSlotID, nAuto, nGrade, nSelect));
};

struct _PACKET_RESPONSE_GUARDIANCARD_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> GuardianCardData;
    // Fills the position that OPTION_SMITHING_STONE has in the gold card reply. Code that copies
    // the option change handling must update this other balance.
    int64_t CHALLENGE_ESSENCE = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GUARDIANCARD_OPTION_CHANGE, FIELDS(nID, nReturnCode, GuardianCardData, CHALLENGE_ESSENCE,
                                                               llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_GUARDIANCARD_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUARDIANCARD_OPTION_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    // Entries belong to the one card in nSlotID; locking options on two cards takes two requests.
    SharedList<int32_t> nSlots;
    RECORD(_PACKET_REQUEST_GUARDIANCARD_OPTION_LOCK, FIELDS(nID, nSlotID, nSlots));
};

struct _PACKET_RESPONSE_GUARDIANCARD_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> GuardianCardData;
    RECORD(_PACKET_RESPONSE_GUARDIANCARD_OPTION_LOCK, FIELDS(nID, nReturnCode, GuardianCardData));
};

struct _PACKET_REQUEST_GUARDIANCARD_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUARDIANCARD_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_LOCK_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    // Applies to the card as a whole, in contrast to the option lock request, whose nSlots list
    // picks parts of it.
    int32_t nLockState = 0;
    RECORD(_PACKET_REQUEST_GUARDIANCARD_LOCK, FIELDS(nID, nSlotID, nLockState));
};

// Gives the slot and state but no item data, so a handler updates the card it already holds under
// nSlotID.
struct _PACKET_RESPONSE_GUARDIANCARD_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSlotID = 0;
    int32_t nLockState = 0;
    RECORD(_PACKET_RESPONSE_GUARDIANCARD_LOCK, FIELDS(nID, nReturnCode, nSlotID, nLockState));
};

struct _PACKET_REQUEST_GUARDIANCARD_REDDOT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUARDIANCARD_REDDOT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_REDDOT_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nRedDot = 0;
    RECORD(_PACKET_REQUEST_GUARDIANCARD_REDDOT, FIELDS(nID, nSlotID, nRedDot));
};

// Returns the whole item where the lock reply returns two integers, so the stored card can be
// refreshed from it.
struct _PACKET_RESPONSE_GUARDIANCARD_REDDOT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_REDDOT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> GuardianCardData;
    RECORD(_PACKET_RESPONSE_GUARDIANCARD_REDDOT, FIELDS(nID, nReturnCode, GuardianCardData));
};

// Has no slot, so it cannot be used in place of the request above, which names one card.
struct _PACKET_REQUEST_GUARDIANCARD_REDDOT_SET {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUARDIANCARD_REDDOT_SET_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_REDDOT_SET_ID;
    int32_t nID = kId;
    int32_t nRedDot = 0;
    RECORD(_PACKET_REQUEST_GUARDIANCARD_REDDOT_SET, FIELDS(nID, nRedDot));
};

// Leaves nothing to store except the outcome; the nRedDot that was sent is not repeated.
struct _PACKET_RESPONSE_GUARDIANCARD_REDDOT_SET {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_REDDOT_SET_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_GUARDIANCARD_REDDOT_SET, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_GUARDIANCARD_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GUARDIANCARD_OPTION_BUY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    // The list comes before nGroup and nGrade, which are single values for the whole purchase.
    SharedList<int32_t> nSlots;
    int32_t nGroup = 0;
    int32_t nGrade = 0;
    RECORD(_PACKET_REQUEST_GUARDIANCARD_OPTION_BUY, FIELDS(nID, nSlotID, nSlots, nGroup, nGrade));
};

// Brings the item, the point list and the stats together, so one handler can refresh all three
// after a purchase.
struct _PACKET_RESPONSE_GUARDIANCARD_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GUARDIANCARD_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> GuardianCardData;
    // Ahead of the stat group here but behind it in the enchant reply, so set and read it by name,
    // not by position.
    SharedList<int64_t> llPoint;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GUARDIANCARD_OPTION_BUY,
           FIELDS(nID, nReturnCode, GuardianCardData, llPoint, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

} // namespace Zelqor::Packet
