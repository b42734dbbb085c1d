/*
 * Builds the requests for summons, shop purchases, passes, currency exchange and auctions, and
 * hands each to SendRequest with the caller's listener and debug action. Nothing is priced,
 * counted or checked on this side, and no balance is changed here; the outcome reaches the caller
 * only through the reply. An auction is opened by slot, but bought, cancelled and collected by
 * auction id.
 */
#include "net/PacketManager.h"
#include "protocol/packets/contents/AuctionPackets.h"
#include "protocol/packets/contents/ShopPackets.h"
#include "protocol/packets/player/SummonPackets.h"

using namespace Zelqor::Packet;

namespace Network {

// The three numbers are all int32_t, so a swapped count and type would compile; keep the order of
// id, count, type.
void PacketManager::Send_SummonOpen(const ReplyListener<_PACKET_RESPONSE_SUMMON_OPEN>& action, int32_t nSummonID,
                                    int32_t nCount, int32_t nType, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_SUMMON_OPEN{.nSummonID = nSummonID, .nCount = nCount, .nType = nType},
                actionDebug);
}

// Sends only the summon id and no level, so the caller cannot ask for a particular level's reward.
void PacketManager::Send_SummonLevelUpReward(const ReplyListener<_PACKET_RESPONSE_SUMMON_LEVEL_UP_REWARD>& action,
                                             int32_t nSummonID, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_SUMMON_LEVEL_UP_REWARD{.nSummonID = nSummonID}, actionDebug);
}

void PacketManager::Send_GetAdBuff(const ReplyListener<_PACKET_RESPONSE_GET_AD_BUFF>& action, int32_t nBuff,
                                   const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GET_AD_BUFF{.nBuffID = nBuff}, actionDebug);
}

// nPaymentSelect sits between the shop id and the count, all of one type, so check the order at
// each call.
void PacketManager::Send_BuyShop(const ReplyListener<_PACKET_RESPONSE_BUY_SHOP>& action, int32_t nShopID,
                                 int32_t nPaymentSelect, int32_t nCount, const DebugAction& actionDebug) {
    SendRequest(action,
                _PACKET_REQUEST_BUY_SHOP{.nShopID = nShopID, .nPaymentSelect = nPaymentSelect, .nCount = nCount},
                actionDebug);
}

void PacketManager::Send_ShopADAllReward(const ReplyListener<_PACKET_RESPONSE_SHOP_AD_ALL_REWARD>& action,
                                         const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_SHOP_AD_ALL_REWARD{}, actionDebug);
}

// Claims one pass entry, named by shop id and pass id together. nPremium is an integer and not a
// bool, and is sent as given.
void PacketManager::Send_PassReward(const ReplyListener<_PACKET_RESPONSE_PASS_REWARD>& action, int32_t nShopID,
                                    int32_t nPassID, int32_t nPremium, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_PASS_REWARD{.nShopID = nShopID, .nPassID = nPassID, .nPremium = nPremium},
                actionDebug);
}

// Needs only the shop id: the pass id and premium value of Send_PassReward have no place in this
// packet.
void PacketManager::Send_PassRewardAll(const ReplyListener<_PACKET_RESPONSE_PASS_REWARD_ALL>& action, int32_t nShopID,
                                       const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_PASS_REWARD_ALL{.nShopID = nShopID}, actionDebug);
}

// The count is 64 bits wide, unlike the other counts here, so an amount such as 3000000000 passes
// through whole; an int32_t ends at 2147483647.
void PacketManager::Send_ExchangeDiaToRedDia(const ReplyListener<_PACKET_RESPONSE_EXCHANGE_DIA_TO_REDDIA>& action,
                                             int64_t nCount, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_EXCHANGE_DIA_TO_REDDIA{.nCount = nCount}, actionDebug);
}

// nSlot says what is offered. The three methods below take an auction id instead, and the two
// numbers are not interchangeable.
void PacketManager::Send_AuctionSell(const ReplyListener<_PACKET_RESPONSE_AUCTION_SELL>& action, int32_t nSlot,
                                     int32_t nPrice, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_SELL{.nSlot = nSlot, .nPrice = nPrice}, actionDebug);
}

void PacketManager::Send_AuctionBuy(const ReplyListener<_PACKET_RESPONSE_AUCTION_BUY>& action, int32_t nAuctionID,
                                    const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_BUY{.nAuctionID = nAuctionID}, actionDebug);
}

void PacketManager::Send_AuctionSellCancle(const ReplyListener<_PACKET_RESPONSE_AUCTION_SELL_CANCLE>& action,
                                           int32_t nAuctionID, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_SELL_CANCLE{.nAuctionID = nAuctionID}, actionDebug);
}

// Takes the same auction id as a cancel, but under its own packet, so the choice of method decides
// what happens to the auction.
void PacketManager::Send_AuctionSellReward(const ReplyListener<_PACKET_RESPONSE_AUCTION_SELL_REWARD>& action,
                                           int32_t nAuctionID, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_AUCTION_SELL_REWARD{.nAuctionID = nAuctionID}, actionDebug);
}

} // namespace Network
