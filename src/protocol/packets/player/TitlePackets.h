/*
 * Carries the traffic for activating, equipping, levelling up and collecting rewards from titles.
 * The requests point at their answers through kReplyId, while the two SEND records stand outside
 * that scheme: no request here names their ids, and they hold no return code. Titles are
 * identified by an unsigned id in every record, whereas levels, slots and missions are signed.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/QuestEnums.h"

namespace Zelqor::Packet {

// Spelled ACITVE here and in its id, but ACTIVE in the response and its id. kReplyId joins the
// two, and a text search for one spelling misses the other half of the exchange.
struct _PACKET_REQUEST_TITLE_ACITVE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_TITLE_ACITVE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_TITLE_ACTIVE_ID;
    int32_t nID = kId;
    uint32_t nTitleID = 0;
    RECORD(_PACKET_REQUEST_TITLE_ACITVE, FIELDS(nID, nTitleID));
};

struct _PACKET_RESPONSE_TITLE_ACTIVE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_TITLE_ACTIVE_ID;
    int32_t nID = kId;
    // Starts at 0, so a response that was never filled in reads the same as one that arrived with
    // code 0.
    int32_t nReturnCode = 0;
    uint32_t nTitleID = 0;
    // The empty braces give the enumeration's zero value, so a default record has a definite state
    // and not an indeterminate one.
    Enum::eTITLESTATE nState{};
    // From here to nPenalty the members match those at the end of the level-up response in name,
    // type and order, so code that applies one set fits the other.
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_TITLE_ACTIVE,
           FIELDS(nID, nReturnCode, nTitleID, nState, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

// Has no kReplyId and is not the reply of a request in these records, so a receiver must recognise
// it by kId and not by waiting for an answer.
struct _PACKET_SEND_TITLE_QUEST_UPDATE {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_TITLE_QUEST_UPDATE_ID;
    int32_t nID = kId;
    uint32_t nTitleID = 0;
    Enum::eTITLESTATE nTitleState{};
    int32_t nMission = 0;
    RECORD(_PACKET_SEND_TITLE_QUEST_UPDATE, FIELDS(nID, nTitleID, nTitleState, nMission));
};

struct _PACKET_SEND_TITLE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_TITLE_REWARD_ID;
    int32_t nID = kId;
    uint32_t nTitleID = 0;
    // A plain integer, unlike nTitleState in the quest update record, so the type does not tell
    // which enumeration the number belongs to.
    int32_t nQuestState = 0;
    int32_t nMission = 0;
    RECORD(_PACKET_SEND_TITLE_REWARD, FIELDS(nID, nTitleID, nQuestState, nMission));
};

struct _PACKET_REQUEST_TITLE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_TITLE_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_TITLE_REWARD_ID;
    int32_t nID = kId;
    uint32_t nTitleID = 0;
    int32_t nLevel = 0;
    RECORD(_PACKET_REQUEST_TITLE_REWARD, FIELDS(nID, nTitleID, nLevel));
};

struct _PACKET_RESPONSE_TITLE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_TITLE_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nTitleID = 0;
    int32_t nLevel = 0;
    // Holds quest states, not items or amounts; nothing in this response describes what was
    // gained.
    SharedList<Enum::eTITLEQUESTSTATE> nRewards;
    RECORD(_PACKET_RESPONSE_TITLE_REWARD, FIELDS(nID, nReturnCode, nTitleID, nLevel, nRewards));
};

struct _PACKET_REQUEST_TITLE_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_TITLE_EQUIP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_TITLE_EQUIP_ID;
    int32_t nID = kId;
    uint32_t nTitleID = 0;
    int32_t nSlot = 0;
    RECORD(_PACKET_REQUEST_TITLE_EQUIP, FIELDS(nID, nTitleID, nSlot));
};

// The members are ntitleID and slot, where the request has nTitleID and nSlot. Code that reads
// both records by member name has to use each spelling as it stands, and FIELDS follows the
// spelling of its own record.
struct _PACKET_RESPONSE_TITLE_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_TITLE_EQUIP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t ntitleID = 0;
    int32_t slot = 0;
    RECORD(_PACKET_RESPONSE_TITLE_EQUIP, FIELDS(nID, nReturnCode, ntitleID, slot));
};

struct _PACKET_REQUEST_TITLE_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_TITLE_LEVELUP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_TITLE_LEVELUP_ID;
    int32_t nID = kId;
    uint32_t nTitleID = 0;
    RECORD(_PACKET_REQUEST_TITLE_LEVELUP, FIELDS(nID, nTitleID));
};

struct _PACKET_RESPONSE_TITLE_LEVELUP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_TITLE_LEVELUP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    uint32_t nTitleID = 0;
    int32_t nLevel = 0;
    // A 64-bit amount next to 32-bit level and penalty values, so keep the width when copying it.
    int64_t nTitleCoin = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_TITLE_LEVELUP, FIELDS(nID, nReturnCode, nTitleID, nLevel, nTitleCoin, llAbility,
                                                  LastAbility, fPenetRate, fHitRate, nPenalty));
};

} // namespace Zelqor::Packet
