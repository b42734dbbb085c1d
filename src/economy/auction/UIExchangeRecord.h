#pragma once

#include "economy/auction/InterExchange.h"

#include <map>

class ExchangeItem;
class ExchangeItemScroller;
class UIExchangeRecordPopup;

/// The player's past trades: the sales, or the purchases.
class UIExchangeRecord : public Component {
public:
    /// On for the sales, off for the purchases.
    void OnFilter(bool bToggle);
    void UpdateFilter();
    /// Splits an answer by side; null is no history.
    void ShowHistory(const InterExchange::AuctionList& history);

    Zelqor::Enum::eAUCTIONHISTORY Side() const { return filter; }

    Ref<ExchangeItemScroller> exchangeItemScroller;
    Ref<UIExchangeRecordPopup> uiExchangeRecordPopup;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDrawRow(const Ref<ExchangeItem>& row, const Shared<Zelqor::Struct::_AUCTION_DATA>& listing, int32_t index);
    void OnDetail(const Shared<Zelqor::Struct::_AUCTION_DATA>& listing);

    std::map<Zelqor::Enum::eAUCTIONHISTORY, InterExchange::AuctionList> dicType;
    Zelqor::Enum::eAUCTIONHISTORY filter = Zelqor::Enum::eAUCTIONHISTORY::AUCTIONHISTORY_SELL;

    REFLECT(UIExchangeRecord, Component, FIELDS(exchangeItemScroller, uiExchangeRecordPopup), OPERATIONS(OnFilter));
};
