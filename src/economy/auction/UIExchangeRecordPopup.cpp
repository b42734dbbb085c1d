/*
 * Shows the figure of a trade on its card, and does not open when the trade is null or carries no
 * figure data.
 */
#include "economy/auction/UIExchangeRecordPopup.h"

#include "enhance/cards/ItemFigureInfo.h"

DEFINE_TYPE(UIExchangeRecordPopup);

using Zelqor::Struct::_AUCTION_DATA;

void UIExchangeRecordPopup::OnOpen(const Shared<_AUCTION_DATA>& auctionData) {
    if (!auctionData || !auctionData->figuredata)
        return;
    Object()->SetActive(true);
    itemFigureInfo->SetItem(auctionData->figuredata);
}

void UIExchangeRecordPopup::OnClose() {
    Object()->SetActive(false);
}
