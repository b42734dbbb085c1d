/*
 * Declares a popup that code opens with a trade and that hands the trade's figure to
 * itemFigureInfo for display.
 */
#pragma once

#include "protocol/state/contents/AuctionData.h"
#include "ui/panels/IClose.h"

class ItemFigureInfo;

/// The figure of one past trade.
class UIExchangeRecordPopup : public Component, public IClose {
public:
    void OnOpen(const Shared<Zelqor::Struct::_AUCTION_DATA>& auctionData);
    void OnClose() override;

    Ref<ItemFigureInfo> itemFigureInfo;

private:
    REFLECT(UIExchangeRecordPopup, Component, FIELDS(itemFigureInfo), OPERATIONS(OnClose));
};
