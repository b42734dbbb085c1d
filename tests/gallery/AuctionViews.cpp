/*
 * Gives the player currency, figures, gold cards and trophies, builds market listings by formula,
 * and opens the exchange, inventory and trophy windows on them. The records go into the player's
 * lists first, then the inventory index is rebuilt, and only then does a window open. A tab is
 * chosen next, with frames stepped around it so that its page becomes active, and last the page
 * gets its listings or a popup is opened over it.
 */
#include "economy/auction/InterExchange.h"
#include "economy/auction/UIExchangeBuy.h"
#include "economy/auction/UIExchangeBuyPopup.h"
#include "economy/auction/UIExchangeBuySpecialFilter.h"
#include "economy/auction/UIExchangeDiaPopup.h"
#include "economy/auction/UIExchangeImmediateSellPopup2.h"
#include "economy/auction/UIExchangeRecord.h"
#include "economy/auction/UIExchangeRecordPopup.h"
#include "economy/auction/UIExchangeSell.h"
#include "economy/auction/UIExchangeSellPopup.h"
#include "enhance/trophies/InterTrophy.h"
#include "enhance/trophies/UIInventoryTrophy.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "gallery/Gallery.h"
#include "inventory/InterInventory.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/popups/InterWait.h"

namespace {

using namespace Zelqor::Enum;
using Zelqor::Struct::_AUCTION_DATA;
using Zelqor::Struct::_ITEM_DATA;
using Zelqor::Struct::_RANDOM_ABILITY;

constexpr int32_t kFigures[] = {160041, 170051, 180061, 160071, 170081, 180041};
constexpr int32_t kAbilities[] = {21, 22, 23, 24, 25};

// All variety comes from n, which must not be negative. Figure(5) is item 180041 in slot 8005 with
// expansion 2 and enchant 5; its abilities are 21 with 200 points at grade 6 and 22 with 400
// points at grade 4.
Shared<_ITEM_DATA> Figure(int32_t n) {
    const auto figure = MakeShared<_ITEM_DATA>();
    figure->nItemID = kFigures[n % std::size(kFigures)];
    figure->nCount = 1;
    // Pieces are told apart by item and slot, so callers that fill one list use separate ranges of
    // n: the player's figures start at 10 or 20.
    figure->nSlotID = 8000 + n;
    figure->nExpansionLevel = 1 + n % 4;
    figure->nEnchant = n % 3 == 0 ? 0 : 5;
    for (int32_t line = 0; line < 2; ++line) {
        const auto special = MakeShared<_RANDOM_ABILITY>();
        special->nIndex = kAbilities[(n + line) % std::size(kAbilities)];
        special->nPoint = 200 * (1 + line);
        special->nGrade = static_cast<eITEMGRADE>(4 + (n + line) % 3);
        figure->SpecialAbility.Add(special);
    }
    figure->Safety();
    return figure;
}

InterExchange::AuctionList Listings(int32_t count, bool own) {
    auto listings = InterExchange::AuctionList::Make();
    for (int32_t n = 0; n < count; ++n) {
        const auto listing = MakeShared<_AUCTION_DATA>();
        listing->auctionid = 100 + n;
        // Falls from 12500 to 9000 over six listings. The first three lie above the last price of
        // 11000, the others below it.
        listing->price = 12'500 - 700 * n;
        listing->lastprice = 11'000;
        listing->figuredata = Figure(n);
        // The first listing has 30 hours and 5 minutes left, the sixth 15 hours and 10 minutes.
        // From the twelfth on, the time would already have run out.
        listing->expiretime =
            GameData::Inst()->GetServerDateTimeNow() + TimeSpan::FromHours(30 - 3 * n) + TimeSpan::FromMinutes(5 + n);
        // The player's own listings run through the states 0, 1 and 2 in turn; those of others are
        // all open for sale.
        listing->state = own ? static_cast<eAUCTIONSTATE>(n % 3) : AUCTIONSTATE_REGIST;
        listing->historytype = n % 2 == 0 ? AUCTIONHISTORY_SELL : AUCTIONHISTORY_BUY;
        listings.Add(listing);
    }
    return listings;
}

/// A player with rubies, diamonds and figures to sell, on the market of a few sellers.
Ref<InterExchange> OpenOn(std::string_view tab) {
    const auto& player = GameData::Inst()->UserData();
    player->llPoint.TrySet(RED_DIAMOND, 48'200);
    player->llPoint.TrySet(DIAMOND, 2'400);
    player->nAuctionBuyCount = 3;
    player->nAuctionSellCount = 2;
    for (int32_t n = 0; n < 8; ++n)
        player->FigureData.Add(Figure(20 + n));
    // The figures were added to the list directly, past the index, so it must be rebuilt before
    // the window reads it.
    InventoryData::UpdateItemData();
    const Ref<InterExchange> panel = UGUIManager::Open<InterExchange>();
    StepFrames(3);
    Gallery::Choose(panel->Object(), tab);
    StepFrames(3);
    panel->uiExchangeBuy->ShowListings(Listings(6, false));
    // The sell and record pages get data only when their tab is the one shown.
    if (panel->uiExchangeSell->Object()->ActiveInHierarchy())
        panel->uiExchangeSell->ShowListings(Listings(3, true));
    if (panel->uiExchangeRecord->Object()->ActiveInHierarchy())
        panel->uiExchangeRecord->ShowHistory(Listings(4, false));
    StepFrames(2);
    return panel;
}

} // namespace

GALLERY_OPENS(InterExchange) {
    OpenOn("tabBuy");
}

GALLERY_VIEW(InterExchange_Purchase) {
    const Ref<InterExchange> panel = OpenOn("tabBuy");
    // Built anew with n = 0, so it equals the first listing on the page behind it.
    panel->uiExchangeBuy->uiExchangeBuyPopup->OnOpen(Listings(1, false)[0]);
}

GALLERY_VIEW(InterExchange_SpecialFilter) {
    OpenOn("tabBuy")->uiExchangeBuy->uiExchangeBuySpecialFilter->OnOpen();
}

GALLERY_VIEW(InterExchange_Sell) {
    OpenOn("tabSell");
}

GALLERY_VIEW(InterExchange_Listing) {
    const Ref<InterExchange> panel = OpenOn("tabSell");
    // The last figure added by OpenOn, from n = 27: item 160071 in slot 8027, without enchant.
    panel->uiExchangeSell->uiExchangeSellPopup->OnOpen(GameData::Inst()->UserData()->FigureData.back(), true);
}

GALLERY_VIEW(InterExchange_History) {
    OpenOn("tabRecord");
}

GALLERY_VIEW(InterExchange_Trade) {
    const Ref<InterExchange> panel = OpenOn("tabRecord");
    panel->uiExchangeRecord->uiExchangeRecordPopup->OnOpen(Listings(1, false)[0]);
}

GALLERY_VIEW(InterExchange_Rubies) {
    OpenOn("tabBuy")->OnDiaExchange();
}

GALLERY_VIEW(InterExchange_ShopSale) {
    OpenOn("tabSell")->uiExchangeSell->OnImmediateSell();
}

namespace {

/// The sale of one of the inventory window's card pages.
void OpenSaleOf(std::string_view tab, auto page) {
    const auto& player = GameData::Inst()->UserData();
    for (int32_t n = 0; n < 6; ++n) {
        const auto card = Figure(n);
        // Reuses a figure's record as a card: the ids 310041, 320041 and 330041 occur twice each,
        // kept apart by their slots.
        card->nItemID = 310041 + 10000 * (n % 3);
        player->GoldCardData.Add(card);
        player->FigureData.Add(Figure(10 + n));
    }
    InventoryData::UpdateItemData();
    // Has to be the second rebuild, because UpdateItemData drops the nodes of gold cards.
    InventoryData::UpdateGoldCardData();
    const Ref<InterInventory> window = UGUIManager::Open<InterInventory>();
    InterWait::Show(false);
    StepFrames(2);
    Gallery::Choose(window->Object(), tab);
    StepFrames(2);
    // The tab is chosen beforehand, since this search is not told to include inactive objects.
    window->Object()->GetComponentInChildren<std::remove_pointer_t<decltype(page)>>()->OnSell();
}

} // namespace

GALLERY_VIEW(UIInventoryFigure_ShopSale) {
    OpenSaleOf("tabFigures", static_cast<UIInventoryFigure*>(nullptr));
}

GALLERY_VIEW(UIInventoryGoldCard_ShopSale) {
    OpenSaleOf("tabGoldCards", static_cast<UIInventoryGoldCard*>(nullptr));
}

GALLERY_VIEW(UIInventoryTrophy_ShopSale) {
    const auto& player = GameData::Inst()->UserData();
    for (int32_t n = 0; n < 4; ++n) {
        const auto trophy = MakeShared<_ITEM_DATA>();
        // The fourth trophy repeats the first one's id, 600041, but has its own slot, 703, and
        // enchant 3.
        trophy->nItemID = 600041 + 10 * (n % 3);
        trophy->nCount = 1;
        trophy->nSlotID = 700 + n;
        trophy->nEnchant = n;
        trophy->Safety();
        player->TrophyData.Add(trophy);
    }
    InventoryData::UpdateItemData();
    const Ref<InterTrophy> window = UGUIManager::Open<InterTrophy>();
    StepFrames(2);
    window->uiInventoryTrophy->OnSell();
}
