#pragma once

#include "protocol/state/contents/AuctionData.h"
#include "ui/panels/IClose.h"

class Button;
class ItemFigureInfo;
class Text;

/// One listing up for purchase: the figure, its price, what like figures fetch, the time left and what the player
/// has.
class UIExchangeBuyPopup : public Component, public IClose {
public:
    void OnOpen(const Shared<Zelqor::Struct::_AUCTION_DATA>& auctionData);
    void OnBuy();
    void OnClose() override;

    /// Told of each purchase tried, with the listing's id, once it is answered.
    Callback<int32_t> onBuy;

    Ref<ItemFigureInfo> itemFigureInfo;
    Ref<Text> textExpiretime;
    Ref<Text> textPrice;
    Ref<Text> textAveragePrice;
    Ref<Text> textHave;
    Ref<Button> button;

private:
    void SendBuy();
    void OnBought(int32_t listing, bool bought);
    void OnAveragePrice(int32_t listing, int32_t price);

    int32_t auctionID = 0;
    int32_t price = 0;

    REFLECT(UIExchangeBuyPopup, Component,
            FIELDS(itemFigureInfo, textExpiretime, textPrice, textAveragePrice, textHave, button),
            OPERATIONS(OnBuy, OnClose));
};
