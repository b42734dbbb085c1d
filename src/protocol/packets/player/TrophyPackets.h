/*
 * Covers what can be done with trophies: equipping, enchanting, succession, mixing, changing or
 * buying options, locking, red dots and auction steps. Requests pass slot numbers or plain
 * integers, and answers that describe a trophy return it as _ITEM_DATA. Answers to equip, enchant,
 * succession, option change and option buy also carry one recurring run of members, from llAbility
 * to nPenalty, while the remaining answers leave it out. As each request's kReplyId equals its
 * response's kId, a pair must be changed together.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

// Two different slot numbers travel here: nSlotID and nEquipSlot. Both are int32_t, so the
// compiler will not notice if they are swapped.
struct _PACKET_REQUEST_TROPHY_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_TROPHY_EQUIP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_TROPHY_EQUIP_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nEquipSlot = 0;
    RECORD(_PACKET_REQUEST_TROPHY_EQUIP, FIELDS(nID, nSlotID, nEquipSlot));
};

// Repeats both slot numbers of the request and holds no item record, so the receiver has to look
// up the trophy itself by nSlotID.
struct _PACKET_RESPONSE_TROPHY_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_TROPHY_EQUIP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSlotID = 0;
    int32_t nEquipSlot = 0;
    // Start of the run shared by five responses in this header: two text lists follow this numeric
    // list, then two rates and a penalty. The names, types and order are the same in all five, so
    // a change to one calls for the same change in the others.
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    SharedList<std::string> DungeonMasterLastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_TROPHY_EQUIP, FIELDS(nID, nReturnCode, nSlotID, nEquipSlot, llAbility, LastAbility,
                                                 DungeonMasterLastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_ENCHANT_TROPHY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ENCHANT_TROPHY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ENCHANT_TROPHY_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nCount = 0;
    RECORD(_PACKET_REQUEST_ENCHANT_TROPHY, FIELDS(nID, nSlotID, nCount));
};

// Returns the trophy as a whole record and not its slot number, so nSlotID from the request has no
// counterpart here.
struct _PACKET_RESPONSE_ENCHANT_TROPHY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ENCHANT_TROPHY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // A Shared handle can be null, so check it before use, whatever nReturnCode says.
    Shared<Struct::_ITEM_DATA> TrophyData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    SharedList<std::string> DungeonMasterLastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    // Comes after the ability run here but before it in the option buy response; each FIELDS list
    // follows its own declaration order.
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_ENCHANT_TROPHY, FIELDS(nID, nReturnCode, TrophyData, llAbility, LastAbility,
                                                   DungeonMasterLastAbility, fPenetRate, fHitRate, nPenalty, llPoint));
};

// Both ends are int32_t slot numbers and the direction lies only in the member names, so swapping
// them still compiles and reverses source and target.
struct _PACKET_REQUEST_SUCCESSION_TROPHY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SUCCESSION_TROPHY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SUCCESSION_TROPHY_ID;
    int32_t nID = kId;
    int32_t nFromSlotID = 0;
    int32_t nTargetSlotID = 0;
    RECORD(_PACKET_REQUEST_SUCCESSION_TROPHY, FIELDS(nID, nFromSlotID, nTargetSlotID));
};

struct _PACKET_RESPONSE_SUCCESSION_TROPHY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SUCCESSION_TROPHY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // A list, where enchanting returns a single record, because the request names two slots.
    // Nothing beside it tells which entry belongs to which slot, so take that from the entries
    // themselves and not from their position.
    SharedList<Shared<Struct::_ITEM_DATA>> TrophyData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    SharedList<std::string> DungeonMasterLastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_SUCCESSION_TROPHY, FIELDS(nID, nReturnCode, TrophyData, llAbility, LastAbility,
                                                      DungeonMasterLastAbility, fPenetRate, fHitRate, nPenalty));
};

// The only trophy request here that passes its trophies as a list of numbers; its length is not
// sent as a separate member.
struct _PACKET_REQUEST_MIX_TROPHY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_MIX_TROPHY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_MIX_TROPHY_ID;
    int32_t nID = kId;
    SharedList<int32_t> TrophyArray;
    int32_t nGradeSlots = 0;
    RECORD(_PACKET_REQUEST_MIX_TROPHY, FIELDS(nID, TrophyArray, nGradeSlots));
};

// Carries no ability run, so a receiver gets no new ability values from this answer. nGradeSlots
// has the same name and type as in the request.
struct _PACKET_RESPONSE_MIX_TROPHY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_MIX_TROPHY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> TrophyData;
    int32_t nGradeSlots = 0;
    RECORD(_PACKET_RESPONSE_MIX_TROPHY, FIELDS(nID, nReturnCode, TrophyData, nGradeSlots));
};

struct _PACKET_REQUEST_TROPHY_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_TROPHY_OPTION_CHANGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_TROPHY_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    // An int32_t and not a bool, so values other than 0 and 1 can be represented.
    int32_t nAuto = 0;
    int32_t nGrade = 0;
    // A list despite the n prefix, which elsewhere in these requests marks single integers.
    SharedList<int32_t> nSelect;
    RECORD(_PACKET_REQUEST_TROPHY_OPTION_CHANGE, FIELDS(nID, nSlotID, nAuto, nGrade, nSelect));
};

struct _PACKET_RESPONSE_TROPHY_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_TROPHY_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> TrophyData;
    // One named 64-bit balance, where the enchant and option buy responses use the llPoint list
    // instead; code that updates balances from llPoint does not cover this answer.
    int64_t CHALLENGE_ESSENCE = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    SharedList<std::string> DungeonMasterLastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_TROPHY_OPTION_CHANGE,
           FIELDS(nID, nReturnCode, TrophyData, CHALLENGE_ESSENCE, llAbility, LastAbility, DungeonMasterLastAbility,
                  fPenetRate, fHitRate, nPenalty));
};

// nSlotID is a single number and nSlots a list of them, and the names differ by little; passing
// one for the other fails to compile because the types differ.
struct _PACKET_REQUEST_TROPHY_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_TROPHY_OPTION_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_TROPHY_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    SharedList<int32_t> nSlots;
    RECORD(_PACKET_REQUEST_TROPHY_OPTION_LOCK, FIELDS(nID, nSlotID, nSlots));
};

// Returns the whole trophy and does not repeat nSlots, so the resulting locks have to be read from
// TrophyData.
struct _PACKET_RESPONSE_TROPHY_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_TROPHY_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> TrophyData;
    RECORD(_PACKET_RESPONSE_TROPHY_OPTION_LOCK, FIELDS(nID, nReturnCode, TrophyData));
};

// Locks by a state number for one slot, apart from the option lock request, which takes a list.
// The wanted state is sent explicitly, so the message is not a bare toggle.
struct _PACKET_REQUEST_TROPHY_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_TROPHY_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_TROPHY_LOCK_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nLockState = 0;
    RECORD(_PACKET_REQUEST_TROPHY_LOCK, FIELDS(nID, nSlotID, nLockState));
};

// Echoes slot and state and holds no item record, unlike the option lock response; the receiver
// has to apply nLockState to its own copy of the trophy.
struct _PACKET_RESPONSE_TROPHY_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_TROPHY_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSlotID = 0;
    int32_t nLockState = 0;
    RECORD(_PACKET_RESPONSE_TROPHY_LOCK, FIELDS(nID, nReturnCode, nSlotID, nLockState));
};

// Addresses a single trophy through nSlotID, whereas the similarly named SET request has no slot.
struct _PACKET_REQUEST_TROPHY_REDDOT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_TROPHY_REDDOT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_TROPHY_REDDOT_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nRedDot = 0;
    RECORD(_PACKET_REQUEST_TROPHY_REDDOT, FIELDS(nID, nSlotID, nRedDot));
};

// The request's nRedDot is not echoed as a member; what comes back is the trophy record.
struct _PACKET_RESPONSE_TROPHY_REDDOT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_TROPHY_REDDOT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> TrophyData;
    RECORD(_PACKET_RESPONSE_TROPHY_REDDOT, FIELDS(nID, nReturnCode, TrophyData));
};

// Without a slot number this cannot single out one trophy; nRedDot is its whole payload.
struct _PACKET_REQUEST_TROPHY_REDDOT_SET {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_TROPHY_REDDOT_SET_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_TROPHY_REDDOT_SET_ID;
    int32_t nID = kId;
    int32_t nRedDot = 0;
    RECORD(_PACKET_REQUEST_TROPHY_REDDOT_SET, FIELDS(nID, nRedDot));
};

// Gives back only a return code, so a sender that needs the value afterwards must remember the
// nRedDot it sent.
struct _PACKET_RESPONSE_TROPHY_REDDOT_SET {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_TROPHY_REDDOT_SET_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_TROPHY_REDDOT_SET, FIELDS(nID, nReturnCode));
};

// Unlike the option change request, this one has nGroup and no nAuto, and its list is called
// nSlots and not nSelect, so the two cannot be filled by the same code.
struct _PACKET_REQUEST_TROPHY_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_TROPHY_OPTION_BUY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_TROPHY_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    SharedList<int32_t> nSlots;
    int32_t nGroup = 0;
    int32_t nGrade = 0;
    RECORD(_PACKET_REQUEST_TROPHY_OPTION_BUY, FIELDS(nID, nSlotID, nSlots, nGroup, nGrade));
};

struct _PACKET_RESPONSE_TROPHY_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_TROPHY_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> TrophyData;
    // Placed ahead of the ability run, the reverse of the enchant response. Keep declaration and
    // FIELDS in step if either is moved.
    SharedList<int64_t> llPoint;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    SharedList<std::string> DungeonMasterLastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_TROPHY_OPTION_BUY, FIELDS(nID, nReturnCode, TrophyData, llPoint, llAbility, LastAbility,
                                                      DungeonMasterLastAbility, fPenetRate, fHitRate, nPenalty));
};

// The four auction requests from here on hold nothing but nID, and their responses add only
// nReturnCode. With equal layouts, the records differ just in type and id, so the id is what tells
// a received one apart.
struct _PACKET_REQUEST_AUCTION_TROPHY_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_TROPHY_SELL_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_TROPHY_SELL_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_AUCTION_TROPHY_SELL, FIELDS(nID));
};

struct _PACKET_RESPONSE_AUCTION_TROPHY_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_TROPHY_SELL_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_AUCTION_TROPHY_SELL, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_AUCTION_TROPHY_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_TROPHY_BUY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_TROPHY_BUY_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_AUCTION_TROPHY_BUY, FIELDS(nID));
};

// A result arrives only as a number: no trophy, price or balance is included, so nothing in this
// record can update those values.
struct _PACKET_RESPONSE_AUCTION_TROPHY_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_TROPHY_BUY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_AUCTION_TROPHY_BUY, FIELDS(nID, nReturnCode));
};

// The spelling CANCLE is used alike in the type names and the id constants of both halves, so a
// rename has to cover all of them.
struct _PACKET_REQUEST_AUCTION_TROPHY_SELL_CANCLE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_TROPHY_SELL_CANCLE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_TROPHY_SELL_CANCLE_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_AUCTION_TROPHY_SELL_CANCLE, FIELDS(nID));
};

struct _PACKET_RESPONSE_AUCTION_TROPHY_SELL_CANCLE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_TROPHY_SELL_CANCLE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_AUCTION_TROPHY_SELL_CANCLE, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_AUCTION_TROPHY_SELL_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_TROPHY_SELL_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_TROPHY_SELL_REWARD_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_AUCTION_TROPHY_SELL_REWARD, FIELDS(nID));
};

// Despite REWARD in the name, no reward is listed; compare the title reward response, which does
// have a list.
struct _PACKET_RESPONSE_AUCTION_TROPHY_SELL_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_TROPHY_SELL_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_AUCTION_TROPHY_SELL_REWARD, FIELDS(nID, nReturnCode));
};

} // namespace Zelqor::Packet
