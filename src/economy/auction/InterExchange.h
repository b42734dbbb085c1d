#pragma once

#include "protocol/state/contents/AuctionData.h"
#include "tables/rows/RowsFwd.h"
#include "ui/panels/InterBase.h"

#include <array>

class Toggle;
namespace Network {
class WebReply;
}
class UIExchangeBuy;
class UIExchangeSell;
class UIExchangeRecord;
class UIExchangeDiaPopup;

/// The auction, where players trade figures for red diamonds: a buy view, a sell view and the trade history, with
/// the popup that turns diamonds into red diamonds. It owns every request of the feature; the views call them and
/// draw what comes back.
class InterExchange : public InterBase {
public:
    using AuctionList = SharedList<Shared<Zelqor::Struct::_AUCTION_DATA>>;
    /// A listing reply: the listings, or null when the call failed or the answer held none. Listings without a
    /// figure are left out; the figures of the rest are made safe.
    using ListAnswer = Callback<const AuctionList&>;

    /// Opens on whichever view was shown, and fetches the market afresh.
    void OnOpen() override;
    /// Redraws the day's purchase and listing counters of the views that are shown.
    void UpdateAuctionCount();
    /// The day's counters began again: the open panel redraws them.
    static void CountsReset();
    /// Shows the popup that turns diamonds into red diamonds.
    void OnDiaExchange();

    // The game server's requests. Each gives false, and sends nothing, while the same request is on its way; the
    // wait overlay covers the screen until its reply. A refusal is counted and changes nothing.

    /// Lists the figure in slot `nSlot` for `nPrice` red diamonds. `response` hears of a success only.
    static bool Send_AuctionSell(int32_t nSlot, int32_t nPrice, Callback<> response);
    /// Buys a listing. `response` hears whether it was bought, whatever the reply.
    static bool Send_AuctionBuy(int32_t nAuctionID, Callback<bool> response);
    /// Takes back a listing that is on sale or has expired. `response` hears the key of the figure come back.
    static bool Send_AuctionSellCancle(int32_t nAuctionID, Callback<Zelqor::Struct::ItemKeyPair> response);
    /// Collects the red diamonds of a sold listing.
    static bool Send_AuctionSellReward(int32_t nAuctionID, Callback<> response);
    /// Turns `nCount` diamonds into red diamonds.
    static bool Send_ExchangeDiaToRedDia(int64_t nCount, Callback<> response);

    // The game's web API. The three lists show the wait overlay until the answer (or two seconds).

    /// Every listing on sale.
    static void Send_AuctionList(ListAnswer response);
    /// The player's own listings, in every state.
    static void Send_MyAuctionList(ListAnswer response);
    /// The player's purchases and sales.
    static void Send_MyAuctionTradeHistory(ListAnswer response);
    /// What like figures have sold for on average: 0 when unknown or on any failure.
    static void Request_AuctionAvgPrice(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData,
                                        const Shared<_TABLE_ITEM>& tblItem, Callback<int32_t> response);

    /// The listings under `key` of a successful web answer: null without them. Listings without a figure are left
    /// out; the figures of the rest are made safe.
    static AuctionList ReadListings(const Network::WebReply& reply, std::string_view key);

    /// How many of the figure's special abilities are of each grade, 0 to 8: for the average price. Each request
    /// counts afresh; a grade outside the range counts nowhere.
    static inline std::array<int32_t, 9> grades{};

    std::vector<Ref<Toggle>> tabs;
    Ref<UIExchangeBuy> uiExchangeBuy;
    Ref<UIExchangeSell> uiExchangeSell;
    Ref<UIExchangeRecord> uiExchangeRecord;
    Ref<UIExchangeDiaPopup> uiExchangeDiaPopup;

private:
    REFLECT(InterExchange, InterBase, FIELDS(tabs, uiExchangeBuy, uiExchangeSell, uiExchangeRecord),
            OPTIONAL_FIELDS(uiExchangeDiaPopup), OPERATIONS(UpdateAuctionCount, OnDiaExchange));
};
