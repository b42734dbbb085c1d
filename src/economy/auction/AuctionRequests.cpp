// What the auction asks of the game server and of the web API, and what it keeps of the answers. The views draw.

#include "battle/hud/InterInGame.h"
#include "economy/auction/InterExchange.h"
#include "flow/state/GameData.h"
#include "inventory/rewards/InterReward.h"
#include "net/web/Leaderboard.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/packets/contents/AuctionPackets.h"
#include "protocol/packets/contents/ShopPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"
#include "ui/popups/InterWait.h"

using namespace Zelqor;
using namespace Zelqor::Packet;
using Network::Packets;
using Network::WebOutcome;
using Network::WebReply;
using Struct::_AUCTION_DATA;
using Struct::_ITEM_DATA;

namespace {

// The point types by which UpdatePoint() and PointItem() tell the two currencies apart.
constexpr int32_t kRedDiamonds = 5;
constexpr int32_t kDiamonds = 4;
/// What a list of the auction is made to scroll through; a longer one is refused.
constexpr size_t kMostListings = 1000;

const Shared<Struct::_USER_DATA>& Player() {
    return GameData::Inst()->UserData();
}

void ShowReward(const Shared<_REWARD_ITEM>& reward) {
    if (const Ref<InterReward> popup = UGUIManager::GetUI<InterReward>())
        popup->OpenReward(Enum::eUI_NONE, {reward});
}

/// A figure come back from the auction joins the player's figures, and shows as a reward.
void TakeFigure(const Shared<_ITEM_DATA>& figure) {
    // Safety() comes before the figure is stored or copied, here as in StoreBought() and
    // ReadListings().
    figure->Safety();
    Extensions_Struct::UpdateItemData(Player()->FigureData, figure);
    const auto reward = MakeShared<_REWARD_ITEM>();
    reward->Copy(*figure);
    ShowReward(reward);
}

// The sell count is taken over from the reply and not counted up here, so it stays the server's
// number. The slot to remove comes from the reply too.
void StoreListed(const _PACKET_RESPONSE_AUCTION_SELL& reply) {
    Player()->nAuctionSellCount = reply.nAuctionSellCount;
    Extensions_Struct::RemoveSlotID(Player()->FigureData, reply.nSlot);
}

void StoreBought(const _PACKET_RESPONSE_AUCTION_BUY& reply) {
    Player()->nAuctionBuyCount = reply.nAuctionBuyCount;
    // A purchase without its figure is the server's fault; the red diamonds paid are still taken over.
    if (reply.FigureData) {
        reply.FigureData->Safety();
        Extensions_Struct::UpdateItemData(Player()->FigureData, reply.FigureData);
    }
    Extensions_Packet::UpdatePoint(Player(), kRedDiamonds, reply.llRedDiamond);
    InterInGame::RefreshPoints();
    // Shown last, when the figures, the points and their display have been brought up to date.
    if (reply.FigureData) {
        const auto reward = MakeShared<_REWARD_ITEM>();
        reward->Copy(*reply.FigureData);
        ShowReward(reward);
    }
}

void StoreCollected(const _PACKET_RESPONSE_AUCTION_SELL_REWARD& reply) {
    int64_t gain = 0;
    // The lambda writes to a local by reference, so it has to run before UpdatePoint() returns;
    // gain is read right after. Without a change gain stays 0 and no reward is shown.
    Extensions_Packet::UpdatePoint(Player(), kRedDiamonds, reply.llRedDiamond,
                                   [&gain](int64_t change) { gain = change; });
    if (gain != 0) {
        const auto reward = MakeShared<_REWARD_ITEM>();
        reward->nItemID = TableHelper::PointItem(kRedDiamonds);
        reward->nCount = gain;
        ShowReward(reward);
    }
    InterInGame::RefreshPoints();
}

void StoreExchanged(const _PACKET_RESPONSE_EXCHANGE_DIA_TO_REDDIA& reply) {
    Extensions_Packet::UpdatePoint(Player(), kDiamonds, reply.llDiamond);
    Extensions_Packet::UpdatePoint(Player(), kRedDiamonds, reply.llRedDiamond);
    // One refresh after both balances are stored, so the display does not show the new amount of
    // one beside the old amount of the other.
    InterInGame::RefreshPoints();
}

// The common path of the three list requests. `key` names both the limit that is sent and the list
// that is read from the answer. A failed request answers with a default AuctionList, as
// ReadListings() does for a list it cannot read; an answer without a usable listing gives a list
// from Make() instead. The key is copied into the lambda because the view may not live until the
// answer comes.
void RequestListings(std::string_view method, std::string_view key, InterExchange::ListAnswer response) {
    InterWait::Show(true, false, 2);
    Network::Leaderboard::instance()->Request(
        method, {{"playerid", GameData::Inst()->playerID}},
        [key = std::string(key), response](WebOutcome outcome, const WebReply& reply) {
            // Taken down before the outcome is looked at, so a failed request does not leave the
            // wait display up.
            InterWait::Show(false);
            response(outcome == WebOutcome::OK ? InterExchange::ReadListings(reply, key)
                                               : InterExchange::AuctionList());
        },
        {{std::string(key), kMostListings}});
}

} // namespace

// Returns false while an earlier request of this kind awaits its reply, and then drops `response`
// uncalled, so a double tap sends one packet. True only says that the request went out, not that
// the figure was listed. The other packet requests here follow the same rule.
bool InterExchange::Send_AuctionSell(int32_t nSlot, int32_t nPrice, Callback<> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_AUCTION_SELL>())
        return false;
    Packets().Send_AuctionSell(
        Waiting<_PACKET_RESPONSE_AUCTION_SELL>(StoreReply(&StoreListed, IfSucceeded(std::move(response)))), nSlot,
        nPrice);
    return true;
}

// The callback takes the bool itself, without the IfSucceeded() wrapper of the sell request, so a
// caller can tell the outcomes apart.
bool InterExchange::Send_AuctionBuy(int32_t nAuctionID, Callback<bool> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_AUCTION_BUY>())
        return false;
    Packets().Send_AuctionBuy(Waiting<_PACKET_RESPONSE_AUCTION_BUY>(StoreReply(&StoreBought, std::move(response))),
                              nAuctionID);
    return true;
}

bool InterExchange::Send_AuctionSellCancle(int32_t nAuctionID, Callback<Struct::ItemKeyPair> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_AUCTION_SELL_CANCLE>())
        return false;
    Packets().Send_AuctionSellCancle(
        Waiting<_PACKET_RESPONSE_AUCTION_SELL_CANCLE>(HandleReply([response](const auto& reply) {
            // A positive return code is not enough: without the figure there is nothing to give
            // back and no key to pass on. Either case shows the error sign and leaves `response`
            // uncalled.
            if (reply.nReturnCode <= 0 || !reply.FigureData) {
                UIPlayerInfo::ErrorSign(1);
                return;
            }
            // Stored before `response` runs, so the caller can already look the key up among the
            // player's figures.
            TakeFigure(reply.FigureData);
            response(reply.FigureData->Key());
        })),
        nAuctionID);
    return true;
}

bool InterExchange::Send_AuctionSellReward(int32_t nAuctionID, Callback<> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_AUCTION_SELL_REWARD>())
        return false;
    Packets().Send_AuctionSellReward(
        Waiting<_PACKET_RESPONSE_AUCTION_SELL_REWARD>(StoreReply(&StoreCollected, IfSucceeded(std::move(response)))),
        nAuctionID);
    return true;
}

bool InterExchange::Send_ExchangeDiaToRedDia(int64_t nCount, Callback<> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_EXCHANGE_DIA_TO_REDDIA>())
        return false;
    Packets().Send_ExchangeDiaToRedDia(
        Waiting<_PACKET_RESPONSE_EXCHANGE_DIA_TO_REDDIA>(StoreReply(&StoreExchanged, IfSucceeded(std::move(response)))),
        nCount);
    return true;
}

InterExchange::AuctionList InterExchange::ReadListings(const WebReply& reply, std::string_view key) {
    const auto listings = reply.Read<AuctionList>(key);
    if (!listings)
        return {};
    // A listing without its figure, or with a price below zero, which nobody can have asked, is unreadable: it can be
    // neither shown nor traded.
    auto shown = AuctionList::Make();
    // The listings keep the order of the answer. The null tests stand first because the price and
    // the figure are read through those pointers. A price of 0 passes.
    for (const Shared<_AUCTION_DATA>& listing : *listings) {
        if (!listing || !listing->figuredata || listing->price < 0)
            continue;
        listing->figuredata->Safety();
        shown.Add(listing);
    }
    return shown;
}

// Each web method belongs to one key, and the two do not follow from each other:
// "getmyauctionhistory" answers under "MyAuctionTradeHistory". A change must keep the pairs
// together.
void InterExchange::Send_AuctionList(ListAnswer response) {
    RequestListings("getauctionlist", "AuctionList", std::move(response));
}

void InterExchange::Send_MyAuctionList(ListAnswer response) {
    RequestListings("getmyauctionlist", "MyAuctionList", std::move(response));
}

void InterExchange::Send_MyAuctionTradeHistory(ListAnswer response) {
    RequestListings("getmyauctionhistory", "MyAuctionTradeHistory", std::move(response));
}

// Counts the figure's abilities by grade and asks for the average price that goes with them.
// `response` gets 0 when the figure or its row is missing, the request fails or the answer has no
// price, so 0 has to be read as no price known. With a missing argument it runs before this method
// returns.
void InterExchange::Request_AuctionAvgPrice(const Shared<_ITEM_DATA>& itemData, const Shared<_TABLE_ITEM>& tblItem,
                                            Callback<int32_t> response) {
    if (!itemData || !tblItem)
        return response(0);
    // The counts outlive the call, so those of the former request are wiped first. Three abilities
    // of grade 1 and one null entry then give grades[1] = 3 and grades[0] = 1.
    grades.fill(0);
    for (const auto& ability : itemData->SpecialAbility) {
        const int32_t grade = ability ? static_cast<int32_t>(ability->nGrade) : 0;
        // Both bounds are tested before the cast, as a negative grade would turn into a huge
        // index. A grade outside the array is left out of the counts.
        if (grade >= 0 && grade < static_cast<int32_t>(grades.size()))
            ++grades[static_cast<size_t>(grade)];
    }
    // Grade 0, of the empty entries, is counted but not sent.
    const Network::WebBody body{{"playerid", GameData::Inst()->playerID},
                                {"itemid", tblItem->dwID},
                                {"itemtype", tblItem->dwEquipItemType},
                                {"itemgrade", tblItem->dwGradeMain},
                                {"randomcount", itemData->nExpansionLevel},
                                {"white", grades[1]},
                                {"green", grades[2]},
                                {"blue", grades[3]},
                                {"purple", grades[4]},
                                {"yellow", grades[5]},
                                {"red", grades[6]},
                                {"bluegreen", grades[7]},
                                {"miracle", grades[8]}};
    Network::Leaderboard::instance()->Request(
        "getauctionavgprice", body, [response](WebOutcome outcome, const WebReply& reply) {
            // Each field is asked for before it is read, and a return code other than 1 counts as
            // no price.
            const bool priced =
                outcome == WebOutcome::OK && reply.Has("returncode") && reply.ReturnCode() == 1 && reply.Has("price");
            response(priced ? reply.Int("price") : 0);
        });
}
