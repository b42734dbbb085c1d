/*
 * Lets the player pick a price for a figure and lists it at auction. OnOpen gives the card a
 * line-up and selects the tapped figure; the card reports the figure it shows to OnUpdateItemData,
 * which sets the price range and asks for the average price. Each change of the count decides
 * whether the sell button works, and OnRegist checks the same conditions again before sending.
 * Clear comes before each refill, so a figure without a price leaves nothing to sell.
 */
#include "economy/auction/UIExchangeSellPopup.h"

#include "core/GameUtils.h"
#include "economy/auction/InterExchange.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/cards/ItemFigureInfo.h"
#include "flow/state/GameData.h"
#include "inventory/MinMaxCount.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(UIExchangeSellPopup);

using namespace Zelqor;
using Struct::_ITEM_DATA;
using Struct::ItemKeyPair;

namespace {

constexpr int32_t kLowestPrice = 100;
constexpr int32_t kLowestGrade = 4;

} // namespace

// Takes a percentage of the maximum, cuts off the fraction and never goes below 100. A maximum of
// 1000 at 50 percent gives 500; 120 at 50 percent gives 60, which is raised to 100. The
// multiplication is unsigned because it then wraps on overflow, where a signed one would be
// undefined.
int32_t UIExchangeSellPopup::MinimumPrice(int32_t maximum, int32_t underPercent) {
    // As the server works it out: a 32-bit product, then single precision.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(maximum) * static_cast<uint32_t>(underPercent));
    const float share = static_cast<float>(product) * 0.01f;
    return std::max(kLowestPrice, static_cast<int32_t>(share));
}

void UIExchangeSellPopup::OnCreate() {
    itemFigureInfo->onUpdateItemData = Bind(this, &UIExchangeSellPopup::OnUpdateItemData);
    minMaxCount->onUpdate = Bind(this, &UIExchangeSellPopup::OnCountChanged);
}

void UIExchangeSellPopup::OnOpen(const Shared<_ITEM_DATA>& itemData, bool bType) {
    Object()->SetActive(true);
    Clear();
    if (!itemData)
        return;
    const auto lineUp =
        Extensions_Struct::GetLineUp(GameData::Inst()->UserData(), itemData->nItemID, bType, false, false, true, -1);
    if (lineUp.empty())
        return;
    itemFigureInfo->SetList(lineUp);
    itemFigureInfo->SetSelect(itemData->nSlotID);
}

void UIExchangeSellPopup::Clear() {
    textUpperPrice->SetText("0");
    textAveragePrice->SetText("0");
    key = {};
    sellable = false;
    minimum = kLowestPrice;
    minMaxCount->min = kLowestPrice;
    minMaxCount->max = kLowestPrice;
    minMaxCount->Setcount(kLowestPrice);
    // With sellable already false, a later count update cannot turn the button on again.
    buttonSell->SetInteractable(false);
}

void UIExchangeSellPopup::OnUpdateItemData(Shared<_ITEM_DATA> itemData, Shared<_TABLE_ITEM> tblItem,
                                           Shared<_TABLE_ITEM_ABILITY>) {
    Clear();
    if (!itemData || !tblItem)
        return;
    const Shared<_TABLE_AUCTION> prices =
        TableManager::instance().mTableAuction.Find(static_cast<uint32_t>(tblItem->dwGradeMain));
    if (!prices)
        return;
    const int32_t maximum = TableHelper::GetUpperPrice(prices, itemData, false);
    // A maximum of zero counts as no price, and the cleared state stands.
    if (maximum == 0)
        return;
    textUpperPrice->SetText(GameUtils::GetDigitNumber(maximum));
    textAveragePrice->SetText("-");
    minimum = MinimumPrice(maximum, prices->dwunderprice);
    key = itemData->Key();
    // OnCountChanged reads both minimum and sellable, so they are in place before the picker gets
    // its new range and count.
    sellable = tblItem->dwGradeMain >= kLowestGrade;
    minMaxCount->min = minimum;
    minMaxCount->max = maximum;
    minMaxCount->Setcount(maximum);

    const ItemKeyPair shown = key;
    InterExchange::Request_AuctionAvgPrice(itemData, tblItem, [self = Ref(this), shown](int32_t average) {
        if (self)
            self->OnAveragePrice(shown, average);
    });
}

void UIExchangeSellPopup::OnAveragePrice(ItemKeyPair figure, int32_t average) {
    // The player may have stepped on to another figure before the answer came.
    if (figure != key || !Object()->ActiveSelf())
        return;
    textAveragePrice->SetText(GameUtils::GetDigitNumber(average));
}

void UIExchangeSellPopup::OnCountChanged() {
    const int64_t count = minMaxCount->count();
    minMaxCount->SetCountText(Localize("IG_Auction_65", count));
    // The floor is the picker's, which drops to the ceiling when that is lower.
    buttonSell->SetInteractable(sellable && count >= std::min(minimum, minMaxCount->max));
}

void UIExchangeSellPopup::OnRegist() {
    if (key.second == 0 || !sellable)
        return;
    // With a ceiling of 80 and a minimum of 100 the floor is 80, so such a figure can still be
    // listed at its ceiling.
    const int64_t floor = std::min(minimum, minMaxCount->max);
    if (minMaxCount->count() < floor) {
        // A price that is too low is raised to the floor and nothing is sent; the player has to
        // confirm again.
        minMaxCount->Setcount(floor);
        InterWait::Show(true, false, 1);
        return;
    }
    // Copied because key may belong to another figure by the time the answer comes.
    const ItemKeyPair figure = key;
    // The count has 64 bits and the request takes 32, so it is clamped before narrowing.
    const auto price = static_cast<int32_t>(std::clamp<int64_t>(minMaxCount->count(), 0, INT32_MAX));
    InterExchange::Send_AuctionSell(figure.second, price, [self = Ref(this), figure] {
        if (self)
            self->OnListed(figure);
    });
}

void UIExchangeSellPopup::OnListed(ItemKeyPair figure) {
    // The owner is told first, then the popup hides; a popup without a listener just hides.
    if (onRegist)
        onRegist(figure);
    Object()->SetActive(false);
}

void UIExchangeSellPopup::OnClose() {
    Object()->SetActive(false);
}
