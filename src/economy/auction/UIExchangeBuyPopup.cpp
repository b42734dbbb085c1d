/*
 * Shows one listing and carries a purchase from the button to the answer. OnOpen copies the id and
 * price, fills the texts and asks for the average price, which comes later. OnBuy checks the day's
 * limit and the balance, then a confirmation leads to SendBuy; the answer ends in OnBought, which
 * tells onBuy and hides the popup. Answers carry the id they were asked for, since auctionID moves
 * with each opening.
 */
#include "economy/auction/UIExchangeBuyPopup.h"

#include "core/GameUtils.h"
#include "economy/auction/InterExchange.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/cards/ItemFigureInfo.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIExchangeBuyPopup);

using Zelqor::Struct::_AUCTION_DATA;

namespace {

constexpr int32_t kRedDiamonds = 5;
constexpr int32_t kMaxBuysADay = 10;

int64_t RedDiamonds() {
    return GameData::Inst()->UserData()->llPoint.At(kRedDiamonds);
}

} // namespace

void UIExchangeBuyPopup::OnOpen(const Shared<_AUCTION_DATA>& auctionData) {
    // Without a figure there is nothing to show, and the popup stays as it was.
    if (!auctionData || !auctionData->figuredata)
        return;
    auctionID = auctionData->auctionid;
    price = auctionData->price;
    Object()->SetActive(true);
    itemFigureInfo->SetItem(auctionData->figuredata);

    textPrice->SetText(GameUtils::GetDigitNumber(price));
    // Shown until OnAveragePrice replaces it.
    textAveragePrice->SetText("-");
    // The hours of the day that is left, beside the whole hours that the row shows.
    const TimeSpan left = auctionData->expiretime - GameData::Inst()->GetServerDateTimeNow();
    textExpiretime->SetText(
        Format("{0}: {1}", Localize("IG_Auction_61"), Localize("IG_Auction_18", left.Hours(), left.Minutes())));
    textHave->SetText(GameUtils::GetDigitNumber(RedDiamonds()));
    button->SetInteractable(RedDiamonds() >= price);

    const int32_t listing = auctionID;
    InterExchange::Request_AuctionAvgPrice(itemFigureInfo->itemData(), itemFigureInfo->tblItem,
                                           [self = Ref(this), listing](int32_t average) {
                                               if (self)
                                                   self->OnAveragePrice(listing, average);
                                           });
}

void UIExchangeBuyPopup::OnAveragePrice(int32_t listing, int32_t average) {
    // An answer that comes after the player moved on to another listing is not this one's.
    if (listing != auctionID || !Object()->ActiveSelf())
        return;
    textAveragePrice->SetText(GameUtils::GetDigitNumber(average));
}

void UIExchangeBuyPopup::OnBuy() {
    // 0 is the id before the first opening.
    if (auctionID == 0)
        return;
    // With a limit of 10, a count of 9 still allows a purchase and a count of 10 gives the
    // message.
    if (GameData::Inst()->UserData()->nAuctionBuyCount >= kMaxBuysADay) {
        InterAttention::Set(Localize("ERROR_DONT_BUY_AUCTION"));
        return;
    }
    // Checked again because the balance may have changed since OnOpen set the button.
    if (RedDiamonds() < price)
        return;
    MessageBox::Confirm(Localize("IG_Auction_57"), Bind(this, &UIExchangeBuyPopup::SendBuy));
}

void UIExchangeBuyPopup::SendBuy() {
    const int32_t listing = auctionID;
    InterExchange::Send_AuctionBuy(listing, [self = Ref(this), listing](bool bought) {
        if (self)
            self->OnBought(listing, bought);
    });
}

// The outcome is not looked at: bought or refused, the listing is reported and the popup hides.
void UIExchangeBuyPopup::OnBought(int32_t listing, bool) {
    if (onBuy)
        onBuy(listing);
    Object()->SetActive(false);
}

void UIExchangeBuyPopup::OnClose() {
    Object()->SetActive(false);
}
