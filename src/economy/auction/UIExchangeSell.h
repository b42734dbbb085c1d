#pragma once

#include "economy/auction/InterExchange.h"
#include "inventory/grids/InventoryTab.h"

class ExchangeItemScroller;
class Inventory2;
class ItemSlot;
class Text;
class UIExchangeImmediateSellPopup2;
class UIExchangeSellPopup;

/// The player's figures beside the player's own listings: a figure is listed from its popup, and a listing is
/// cancelled, taken back when it has expired, or its rubies collected once it has sold.
class UIExchangeSell : public Component {
public:
    /// Fetches the player's listings afresh.
    void RefreshAuctionList();
    void ShowListings(const InterExchange::AuctionList& listings);
    void OnImmediateSell();
    /// Cancels a listing on sale, or takes back one that has expired.
    void Send_AuctionSellCancle(int32_t auctionid);
    void UpdateCounts();

    Ref<Text> textExchangeCount;
    Ref<ExchangeItemScroller> exchangeItemScroller;
    Ref<Inventory2> inventory;
    Ref<Text> textInventoryCount;
    Ref<UIExchangeSellPopup> uiExchangeSellPopup;

private:
    void OnCreate() override;
    void OnEnable() override;
    void FilterTab(InventoryTab::TabData& tabData);
    void UpdateInventoryCount();
    bool CanChoose(const Ref<ItemSlot>& slot, InvenKey key);
    void OnChosen(const Shared<ItemNode>& node, bool selected);
    void OnRegist(Zelqor::Struct::ItemKeyPair key);
    void OnSold(const Shared<Zelqor::Struct::_AUCTION_DATA>& listing);
    void OnCancle(const Shared<Zelqor::Struct::_AUCTION_DATA>& listing);
    void Collected(int32_t auctionid);
    void Cancelled(int32_t auctionid);
    void RemoveListing(int32_t auctionid);

    Ref<UIExchangeImmediateSellPopup2> _uiExchangeImmediateSellPopup2;

    REFLECT(UIExchangeSell, Component,
            FIELDS(textExchangeCount, exchangeItemScroller, inventory, textInventoryCount, uiExchangeSellPopup),
            OPERATIONS(OnImmediateSell));
};
