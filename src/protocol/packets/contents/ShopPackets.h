/*
 * Carries ad buffs, shop purchases, pass rewards and the exchange of diamonds for red diamonds.
 * Each request names its answer through kReplyId; the pass update is the one message without a
 * request. Responses bring back the state that the action changed, so a receiver can update its
 * own copy from the answer.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/player/TimedData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_GET_AD_BUFF {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GET_AD_BUFF_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GET_AD_BUFF_ID;
    int32_t nID = kId;
    int32_t nBuffID = 0;
    RECORD(_PACKET_REQUEST_GET_AD_BUFF, FIELDS(nID, nBuffID));
};

struct _PACKET_RESPONSE_GET_AD_BUFF {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GET_AD_BUFF_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Repeated from the request, so the answer can be applied to the right buff on its own.
    int32_t nBuffID = 0;
    int32_t nDate = 0;
    int32_t nTime = 0;
    int32_t nCount = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GET_AD_BUFF, FIELDS(nID, nReturnCode, nBuffID, nDate, nTime, nCount, llAbility, LastAbility,
                                                fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_BUY_SHOP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_BUY_SHOP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_BUY_SHOP_ID;
    int32_t nID = kId;
    int32_t nShopID = 0;
    int32_t nPaymentSelect = 0;
    // Starts at 0, not 1, so a sender that buys a single item still has to set it.
    int32_t nCount = 0;
    RECORD(_PACKET_REQUEST_BUY_SHOP, FIELDS(nID, nShopID, nPaymentSelect, nCount));
};

// Doesn't repeat nShopID, so the requester must remember what it bought. The lists cover several
// parts of the shop at once because one purchase message serves them all.
struct _PACKET_RESPONSE_BUY_SHOP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_BUY_SHOP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_SHOP_DATA>> LimitShopData;
    SharedList<Shared<Struct::_SHOP_DATA>> DailyPackage;
    SharedList<int32_t> NextShopData;
    SharedList<Shared<Struct::_PASS_DATA>> Pass;
    int32_t nCheckADDelete = 0;
    int32_t nMileage = 0;
    SharedList<int64_t> llPoint;
    int32_t nGainRuby = 0;
    int32_t nMaxRuby = 0;
    SharedList<int32_t> GuildBuff;
    RECORD(_PACKET_RESPONSE_BUY_SHOP, FIELDS(nID, nReturnCode, LimitShopData, DailyPackage, NextShopData, Pass,
                                             nCheckADDelete, nMileage, llPoint, nGainRuby, nMaxRuby, GuildBuff));
};

struct _PACKET_REQUEST_SHOP_AD_ALL_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SHOP_AD_ALL_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SHOP_AD_ALL_REWARD_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_SHOP_AD_ALL_REWARD, FIELDS(nID));
};

struct _PACKET_RESPONSE_SHOP_AD_ALL_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SHOP_AD_ALL_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // LimitShopData and llPoint have the same types as in the buy response, so both answers can be
    // handled by shared code.
    SharedList<Shared<Struct::_SHOP_DATA>> LimitShopData;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_SHOP_AD_ALL_REWARD, FIELDS(nID, nReturnCode, LimitShopData, llPoint));
};

struct _PACKET_REQUEST_PASS_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_PASS_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_PASS_REWARD_ID;
    int32_t nID = kId;
    int32_t nShopID = 0;
    int32_t nPassID = 0;
    // Part of the claim here, whereas the response returns nNormal and nPremium side by side.
    int32_t nPremium = 0;
    RECORD(_PACKET_REQUEST_PASS_REWARD, FIELDS(nID, nShopID, nPassID, nPremium));
};

struct _PACKET_RESPONSE_PASS_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_PASS_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nShopID = 0;
    int32_t nPassID = 0;
    int32_t nNormal = 0;
    int32_t nPremium = 0;
    RECORD(_PACKET_RESPONSE_PASS_REWARD, FIELDS(nID, nReturnCode, nShopID, nPassID, nNormal, nPremium));
};

// Holds the same four pass fields as _PACKET_RESPONSE_PASS_REWARD but no nReturnCode, since it
// answers no request. Pass progress therefore arrives by two routes, and both should update the
// same local state.
struct _PACKET_SEND_PASS_UPDATE {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_PASS_UPDATE_ID;
    int32_t nID = kId;
    int32_t nShopID = 0;
    int32_t nPassID = 0;
    int32_t nNormal = 0;
    int32_t nPremium = 0;
    RECORD(_PACKET_SEND_PASS_UPDATE, FIELDS(nID, nShopID, nPassID, nNormal, nPremium));
};

// Names only the shop entry, not a pass id as the single claim does. The response answers with a
// list of _PASS_REWARD entries instead of one set of values.
struct _PACKET_REQUEST_PASS_REWARD_ALL {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_PASS_REWARD_ALL_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_PASS_REWARD_ALL_ID;
    int32_t nID = kId;
    int32_t nShopID = 0;
    RECORD(_PACKET_REQUEST_PASS_REWARD_ALL, FIELDS(nID, nShopID));
};

struct _PACKET_RESPONSE_PASS_REWARD_ALL {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_PASS_REWARD_ALL_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nShopID = 0;
    SharedList<Shared<Struct::_PASS_REWARD>> PassReward;
    RECORD(_PACKET_RESPONSE_PASS_REWARD_ALL, FIELDS(nID, nReturnCode, nShopID, PassReward));
};

struct _PACKET_REQUEST_EXCHANGE_DIA_TO_REDDIA {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_EXCHANGE_DIA_TO_REDDIA_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_EXCHANGE_DIA_TO_REDDIA_ID;
    int32_t nID = kId;
    // 64-bit, unlike the int32_t nCount of a shop purchase. An amount of 3000000000 fits here but
    // would be cut if it passed through an int32_t first.
    int64_t nCount = 0;
    RECORD(_PACKET_REQUEST_EXCHANGE_DIA_TO_REDDIA, FIELDS(nID, nCount));
};

struct _PACKET_RESPONSE_EXCHANGE_DIA_TO_REDDIA {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_EXCHANGE_DIA_TO_REDDIA_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Both currencies come back in one answer, so they can be updated together without showing one
    // side of the exchange before the other.
    int64_t llDiamond = 0;
    int64_t llRedDiamond = 0;
    RECORD(_PACKET_RESPONSE_EXCHANGE_DIA_TO_REDDIA, FIELDS(nID, nReturnCode, llDiamond, llRedDiamond));
};

} // namespace Zelqor::Packet
