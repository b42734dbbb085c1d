/*
 * Defines the message pairs for character growth: level-ups, growth resets, emblems, blessings and
 * patterns. Each request carries selectors or counts, and its kReplyId equals the kId of the
 * response that follows it. Responses return a code, then the new state, and several add the stat
 * group from llAbility to nPenalty in a fixed order. Point balances come in two forms, either one
 * ePOINT with one llPoint or a whole llPoint list, so a handler must know which form its packet
 * uses.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_PLAYER_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_PLAYER_LEVELUP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_PLAYER_LEVELUP_ID;
    int32_t nID = kId;
    // 64 bits wide although the Level in the reply is 32 bits. It starts at 0, so a sender has to
    // set the number of levels.
    int64_t nCount = 0;
    RECORD(_PACKET_REQUEST_PLAYER_LEVELUP, FIELDS(nID, nCount));
};

// Mixes widths: Level is int32_t, while StatPoint and Exp2 are int64_t. Keep the wider type when
// copying the last two.
struct _PACKET_RESPONSE_PLAYER_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_PLAYER_LEVELUP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t Level = 0;
    int64_t StatPoint = 0;
    int64_t Exp2 = 0;
    RECORD(_PACKET_RESPONSE_PLAYER_LEVELUP, FIELDS(nID, nReturnCode, Level, StatPoint, Exp2));
};

struct _PACKET_REQUEST_GROWTH_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GROWTH_LEVELUP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GROWTH_LEVELUP_ID;
    int32_t nID = kId;
    // Sent as a plain integer, as is nGrowthAbility, so the compiler does not stop the two from
    // being swapped or out of range.
    int32_t nGrowthType = 0;
    int32_t nGrowthAbility = 0;
    int64_t nCount = 0;
    RECORD(_PACKET_REQUEST_GROWTH_LEVELUP, FIELDS(nID, nGrowthType, nGrowthAbility, nCount));
};

struct _PACKET_RESPONSE_GROWTH_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GROWTH_LEVELUP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Unsigned, unlike Level in the player level-up reply, so subtracting past zero wraps to a
    // large number instead of going negative.
    uint32_t nGrowthLevel = 0;
    // The member has the same name as its type. Inside this struct a bare ePOINT means the member,
    // which is why the type is written Enum::ePOINT. The empty braces start it at the value 0.
    Enum::ePOINT ePOINT{};
    int64_t llPoint = 0; ///< The new total of that one point.
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GROWTH_LEVELUP, FIELDS(nID, nReturnCode, nGrowthLevel, ePOINT, llPoint, llAbility,
                                                   LastAbility, fPenetRate, fHitRate, nPenalty));
};

// Same layout as the first level-up request but with its own IDs, so the two can be told apart
// only by type or nID.
struct _PACKET_REQUEST_PLAYER_LEVELUP2 {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_PLAYER_LEVELUP2_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_PLAYER_LEVELUP2_ID;
    int32_t nID = kId;
    int64_t nCount = 0;
    RECORD(_PACKET_REQUEST_PLAYER_LEVELUP2, FIELDS(nID, nCount));
};

// Returns a level and a point total but no experience field, so it is not the first level-up reply
// with renamed members.
struct _PACKET_RESPONSE_PLAYER_LEVELUP2 {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_PLAYER_LEVELUP2_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t Level2 = 0;
    int64_t StatPoint2 = 0;
    RECORD(_PACKET_RESPONSE_PLAYER_LEVELUP2, FIELDS(nID, nReturnCode, Level2, StatPoint2));
};

// Uses the same two selectors as the growth level-up but has no nCount, so it cannot ask for a
// partial reset by number.
struct _PACKET_REQUEST_GROWTH_EXP_LEVEL_RESET {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GROWTH_EXP_LEVEL_RESET_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GROWTH_EXP_LEVEL_RESET_ID;
    int32_t nID = kId;
    int32_t nGrowthType = 0;
    int32_t nGrowthAbility = 0;
    RECORD(_PACKET_REQUEST_GROWTH_EXP_LEVEL_RESET, FIELDS(nID, nGrowthType, nGrowthAbility));
};

struct _PACKET_RESPONSE_GROWTH_EXP_LEVEL_RESET {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GROWTH_EXP_LEVEL_RESET_ID;

    // A list element and not a packet, so it has no kId or nID. It has its own RECORD because its
    // two fields need describing separately from the outer struct, and it must be declared before
    // Point uses it.
    struct POINT {
        Enum::ePOINT ePoint{};
        int64_t llPoint = 0;
        RECORD(POINT, FIELDS(ePoint, llPoint));
    };

    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nGrowthLevel = 0;
    // A reset can report several kinds of point at once, hence a list of pairs where the level-up
    // reply has one ePOINT and llPoint. The list Point and its element type POINT differ only in
    // case.
    SharedList<Shared<POINT>> Point;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GROWTH_EXP_LEVEL_RESET,
           FIELDS(nID, nReturnCode, nGrowthLevel, Point, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_GROWTH_GET_EMBLEM {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GROWTH_GET_EMBLEM_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GROWTH_GET_EMBLEM_ID;
    int32_t nID = kId;
    uint32_t nEmblemIndex = 0;
    RECORD(_PACKET_REQUEST_GROWTH_GET_EMBLEM, FIELDS(nID, nEmblemIndex));
};

struct _PACKET_RESPONSE_GROWTH_GET_EMBLEM {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GROWTH_GET_EMBLEM_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Signed, while the request sends this index as uint32_t. Convert one side explicitly before
    // comparing the two.
    int32_t nEmblemIndex = 0;
    Enum::ePOINT ePOINT{};
    int64_t llPoint = 0; ///< The new total of that one point.
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GROWTH_GET_EMBLEM, FIELDS(nID, nReturnCode, nEmblemIndex, ePOINT, llPoint, llAbility,
                                                      LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_GROWTH_GET_BLESS {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GROWTH_GET_BLESS_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GROWTH_GET_BLESS_ID;
    int32_t nID = kId;
    // A blessing is named by ID and not by slot, so this uint32_t takes the place that the int32_t
    // nSlotID has in the card packets.
    uint32_t nBlessID = 0;
    RECORD(_PACKET_REQUEST_GROWTH_GET_BLESS, FIELDS(nID, nBlessID));
};

struct _PACKET_RESPONSE_GROWTH_GET_BLESS {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GROWTH_GET_BLESS_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Carries the blessing itself, so the receiver does not have to rebuild it from the nBlessID
    // it sent.
    Shared<Struct::_BLESS_DATA> BlessData;
    Enum::ePOINT ePOINT{};
    int64_t llPoint = 0; ///< The new total of that one point.
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GROWTH_GET_BLESS, FIELDS(nID, nReturnCode, BlessData, ePOINT, llPoint, llAbility,
                                                     LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_GROWTH_ENCHANT_BLESS {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GROWTH_ENCHANT_BLESS_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GROWTH_ENCHANT_BLESS_ID;
    int32_t nID = kId;
    uint32_t nBlessID = 0;
    RECORD(_PACKET_REQUEST_GROWTH_ENCHANT_BLESS, FIELDS(nID, nBlessID));
};

struct _PACKET_RESPONSE_GROWTH_ENCHANT_BLESS {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GROWTH_ENCHANT_BLESS_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_BLESS_DATA> BlessData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    // Comes last, after the stat group. This reply has no ePOINT or llPoint, so the amounts to
    // refresh are in this material list and not in a point total.
    SharedList<Shared<Struct::_MATERIAL_DATA>> Materials;
    RECORD(_PACKET_RESPONSE_GROWTH_ENCHANT_BLESS,
           FIELDS(nID, nReturnCode, BlessData, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty, Materials));
};

struct _PACKET_REQUEST_GROWTH_BLESS_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GROWTH_BLESS_OPTION_CHANGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE_ID;
    int32_t nID = kId;
    uint32_t nBlessID = 0;
    // Travels together with nGrade and nSelect in each request; the struct does not make one
    // depend on another, so the sender keeps them consistent.
    int32_t nAuto = 0;
    int32_t nGrade = 0;
    SharedList<int32_t> nSelect;
    RECORD(_PACKET_REQUEST_GROWTH_BLESS_OPTION_CHANGE, FIELDS(nID, nBlessID, nAuto, nGrade, nSelect));
};

struct _PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_BLESS_DATA> BlessData;
    // One int64_t, with the same name and position as in the gold card option change reply.
    int64_t OPTION_SMITHING_STONE = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE, FIELDS(nID, nReturnCode, BlessData, OPTION_SMITHING_STONE,
                                                               llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_GROWTH_BLESS_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GROWTH_BLESS_OPTION_BUY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_BUY_ID;
    int32_t nID = kId;
    uint32_t nBlessID = 0;
    // Several slots of the one blessing named by nBlessID, while nGroup and nGrade are single
    // values that cover the whole list.
    SharedList<int32_t> nSlots;
    int32_t nGroup = 0;
    int32_t nGrade = 0;
    RECORD(_PACKET_REQUEST_GROWTH_BLESS_OPTION_BUY, FIELDS(nID, nBlessID, nSlots, nGroup, nGrade));
};

struct _PACKET_RESPONSE_GROWTH_BLESS_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_BLESS_DATA> BlessData;
    // A bare list of totals with no ePOINT beside it, so an entry can be identified by its
    // position alone. Keep the order when filling or copying it.
    SharedList<int64_t> llPoint;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GROWTH_BLESS_OPTION_BUY,
           FIELDS(nID, nReturnCode, BlessData, llPoint, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_GROWTH_BLESS_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GROWTH_BLESS_OPTION_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_LOCK_ID;
    int32_t nID = kId;
    uint32_t nBlessID = 0;
    SharedList<int32_t> nSlots;
    RECORD(_PACKET_REQUEST_GROWTH_BLESS_OPTION_LOCK, FIELDS(nID, nBlessID, nSlots));
};

// Has no stat group or points: after a lock change the blessing data is the only state to store.
struct _PACKET_RESPONSE_GROWTH_BLESS_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GROWTH_BLESS_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_BLESS_DATA> BlessData;
    RECORD(_PACKET_RESPONSE_GROWTH_BLESS_OPTION_LOCK, FIELDS(nID, nReturnCode, BlessData));
};

struct _PACKET_REQUEST_GROWTH_PATTERN_COMBINE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GROWTH_PATTERN_COMBINE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GROWTH_PATTERN_COMBINE_ID;
    int32_t nID = kId;
    // Two separate lists, ePoint and nCount. If they are read as pairs by index, as in ePoint[1]
    // with nCount[1], check that the lengths agree first, as the struct does not. The point kinds
    // are raw int32_t here, not Enum::ePOINT.
    SharedList<int32_t> ePoint;
    SharedList<int32_t> nCount;
    RECORD(_PACKET_REQUEST_GROWTH_PATTERN_COMBINE, FIELDS(nID, ePoint, nCount));
};

struct _PACKET_RESPONSE_GROWTH_PATTERN_COMBINE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GROWTH_PATTERN_COMBINE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // The only result besides the code. The reply does not repeat the request's ePoint or nCount.
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_GROWTH_PATTERN_COMBINE, FIELDS(nID, nReturnCode, llPoint));
};

struct _PACKET_REQUEST_GROWTH_PATTERN_LEVEL_UP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GROWTH_PATTERN_LEVEL_UP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GROWTH_PATTERN_LEVEL_UP_ID;
    int32_t nID = kId;
    uint32_t nPatternID = 0;
    // A raw integer that comes after nPatternID. The reply uses the enum type, another name,
    // eGrowth, and the opposite order, so do not copy the two structs across by position.
    int32_t eGrowthPattern = 0;
    RECORD(_PACKET_REQUEST_GROWTH_PATTERN_LEVEL_UP, FIELDS(nID, nPatternID, eGrowthPattern));
};

struct _PACKET_RESPONSE_GROWTH_PATTERN_LEVEL_UP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GROWTH_PATTERN_LEVEL_UP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Starts at the enum's zero value, which looks the same as a pattern that was set to it; check
    // nReturnCode before relying on it.
    Enum::eGROWTHPATTERN eGrowth{};
    uint32_t nPatternID = 0;
    SharedList<int64_t> llPoint;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GROWTH_PATTERN_LEVEL_UP, FIELDS(nID, nReturnCode, eGrowth, nPatternID, llPoint, llAbility,
                                                            LastAbility, fPenetRate, fHitRate, nPenalty));
};

} // namespace Zelqor::Packet
