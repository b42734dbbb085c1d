/*
 * Describes the four exchanges of the auction: offering something, buying, calling a sale off and
 * collecting the proceeds. Each request names its reply's id in kReplyId, and each reply has an
 * nReturnCode. Only the offer is made by slot; the other requests name an auction by nAuctionID.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_AUCTION_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_SELL_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_SELL_ID;
    int32_t nID = kId;
    int32_t nSlot = 0;
    int32_t nPrice = 0;
    RECORD(_PACKET_REQUEST_AUCTION_SELL, FIELDS(nID, nSlot, nPrice));
};

// Repeats a slot but gives no auction id, so the id that the later requests need has to come from
// another message.
struct _PACKET_RESPONSE_AUCTION_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_SELL_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSlot = 0;
    int32_t nAuctionSellCount = 0;
    RECORD(_PACKET_RESPONSE_AUCTION_SELL, FIELDS(nID, nReturnCode, nSlot, nAuctionSellCount));
};

struct _PACKET_REQUEST_AUCTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_BUY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_BUY_ID;
    int32_t nID = kId;
    int32_t nAuctionID = 0;
    RECORD(_PACKET_REQUEST_AUCTION_BUY, FIELDS(nID, nAuctionID));
};

struct _PACKET_RESPONSE_AUCTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_BUY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // 64 bits wide, unlike the 32-bit nPrice of an offer, so it must not be narrowed to match it.
    int64_t llRedDiamond = 0;
    Shared<Struct::_ITEM_DATA> FigureData;
    int32_t nAuctionBuyCount = 0;
    RECORD(_PACKET_RESPONSE_AUCTION_BUY, FIELDS(nID, nReturnCode, llRedDiamond, FigureData, nAuctionBuyCount));
};

// The spelling CANCLE is shared by both structs and their ids in Protocol, so a search or a rename
// has to cover them all.
struct _PACKET_REQUEST_AUCTION_SELL_CANCLE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_SELL_CANCLE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_SELL_CANCLE_ID;
    int32_t nID = kId;
    int32_t nAuctionID = 0;
    RECORD(_PACKET_REQUEST_AUCTION_SELL_CANCLE, FIELDS(nID, nAuctionID));
};

// Brings an item but no currency, the reverse of the reward reply below.
struct _PACKET_RESPONSE_AUCTION_SELL_CANCLE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_SELL_CANCLE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> FigureData;
    RECORD(_PACKET_RESPONSE_AUCTION_SELL_CANCLE, FIELDS(nID, nReturnCode, FigureData));
};

struct _PACKET_REQUEST_AUCTION_SELL_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_SELL_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_SELL_REWARD_ID;
    int32_t nID = kId;
    int32_t nAuctionID = 0;
    RECORD(_PACKET_REQUEST_AUCTION_SELL_REWARD, FIELDS(nID, nAuctionID));
};

struct _PACKET_RESPONSE_AUCTION_SELL_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_SELL_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int64_t llRedDiamond = 0;
    RECORD(_PACKET_RESPONSE_AUCTION_SELL_REWARD, FIELDS(nID, nReturnCode, llRedDiamond));
};

} // namespace Zelqor::Packet
