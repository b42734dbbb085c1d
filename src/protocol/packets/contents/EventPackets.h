/*
 * Declares request and response pairs for event draws, event details and dice rewards. Each
 * request picks an event by id plus an index within it, and the reward replies repeat both next to
 * the reward. The three requests with nRewardIndex have identical members, as do the two dice
 * replies, so only the message id tells them apart.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/contents/EventData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_EVENT_GACHA {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_EVENT_GACHA_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_EVENT_GACHA_ID;
    int32_t nID = kId;
    int32_t nEventID = 0;
    // Named GachaIndex here and nGachaIndex in the reply, so code that copies one to the other has
    // to use both spellings.
    int32_t GachaIndex = 0;
    RECORD(_PACKET_REQUEST_EVENT_GACHA, FIELDS(nID, nEventID, GachaIndex));
};

struct _PACKET_RESPONSE_EVENT_GACHA {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_EVENT_GACHA_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nEventID = 0;
    int32_t nGachaIndex = 0;
    // Points and items have separate id and count pairs, so one reply can describe both kinds of
    // reward. Unused pairs stay at 0.
    int32_t nRewardPointID = 0;
    int32_t nRewardPointCount = 0;
    int32_t nRewardItemID = 0;
    int32_t nRewardItemCount = 0;
    SharedList<Shared<Struct::_EventGacha_RewardData>> EventGachaRewardData;
    // A list of 64-bit values without ids beside them, so a reader can tell the entries apart only
    // by position.
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_EVENT_GACHA,
           FIELDS(nID, nReturnCode, nEventID, nGachaIndex, nRewardPointID, nRewardPointCount, nRewardItemID,
                  nRewardItemCount, EventGachaRewardData, llPoint));
};

struct _PACKET_REQUEST_EVENT_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_EVENT_INFO_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_EVENT_INFO_ID;
    int32_t nID = kId;
    int32_t nEventID = 0;
    int32_t nRewardIndex = 0;
    RECORD(_PACKET_REQUEST_EVENT_INFO, FIELDS(nID, nEventID, nRewardIndex));
};

struct _PACKET_RESPONSE_EVENT_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_EVENT_INFO_ID;
    int32_t nID = kId;
    // This reply has no nReturnCode, unlike the others in this header. Generic code that reads a
    // return code from every response won't compile for it, and a handler has only EventData to
    // judge the result by.
    Shared<Struct::_EventData> EventData;
    RECORD(_PACKET_RESPONSE_EVENT_INFO, FIELDS(nID, EventData));
};

struct _PACKET_REQUEST_EVENT_DICE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_EVENT_DICE_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_EVENT_DICE_REWARD_ID;
    int32_t nID = kId;
    int32_t nEventID = 0;
    int32_t nRewardIndex = 0;
    RECORD(_PACKET_REQUEST_EVENT_DICE_REWARD, FIELDS(nID, nEventID, nRewardIndex));
};

struct _PACKET_RESPONSE_EVENT_DICE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_EVENT_DICE_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nEventID = 0;
    // Repeats the index from the request, so the receiver can match the reply to the reward it
    // asked for without remembering the call.
    int32_t nRewardIndex = 0;
    int32_t nRewardPointID = 0;
    int32_t nRewardPointCount = 0;
    int32_t nRewardItemID = 0;
    int32_t nRewardItemCount = 0;
    // Index and lap are separate numbers, so a position is complete only with both: index 3 on lap
    // 0 and index 3 on lap 1 differ only in nDiceLap.
    int32_t nDiceIndex = 0;
    int32_t nDiceLap = 0;
    SharedList<Shared<Struct::_EventReward>> EventReward;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_EVENT_DICE_REWARD,
           FIELDS(nID, nReturnCode, nEventID, nRewardIndex, nRewardPointID, nRewardPointCount, nRewardItemID,
                  nRewardItemCount, nDiceIndex, nDiceLap, EventReward, llPoint));
};

struct _PACKET_REQUEST_EVENT_DICE_CONDITION_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_EVENT_DICE_CONDITION_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_EVENT_DICE_CONDITION_REWARD_ID;
    int32_t nID = kId;
    int32_t nEventID = 0;
    int32_t nRewardIndex = 0;
    RECORD(_PACKET_REQUEST_EVENT_DICE_CONDITION_REWARD, FIELDS(nID, nEventID, nRewardIndex));
};

// Mirrors _PACKET_RESPONSE_EVENT_DICE_REWARD member for member, yet the two are unrelated types to
// the compiler. Shared handling needs a template or a copy, and a member added to one does not
// appear in the other.
struct _PACKET_RESPONSE_EVENT_DICE_CONDITION_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_EVENT_DICE_CONDITION_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nEventID = 0;
    int32_t nRewardIndex = 0;
    int32_t nRewardPointID = 0;
    int32_t nRewardPointCount = 0;
    int32_t nRewardItemID = 0;
    int32_t nRewardItemCount = 0;
    int32_t nDiceIndex = 0;
    int32_t nDiceLap = 0;
    SharedList<Shared<Struct::_EventReward>> EventReward;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_EVENT_DICE_CONDITION_REWARD,
           FIELDS(nID, nReturnCode, nEventID, nRewardIndex, nRewardPointID, nRewardPointCount, nRewardItemID,
                  nRewardItemCount, nDiceIndex, nDiceLap, EventReward, llPoint));
};

} // namespace Zelqor::Packet
