/*
 * Runs one purchase question from opening to answer. OnOpen works out the limit, stores the
 * product, price slot and callback, and hands OnUpdateCondition and OnCountMax to the counter.
 * OnUpdateCondition recomputes the cost for the current count, and OnButton1 checks that cost
 * against the balance before passing the count on. The stored fields therefore have to be filled
 * before the counter is first set.
 */
#include "economy/shop/UIBuyQuantity.h"

#include "core/GameUtils.h"
#include "economy/shop/InterShop.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/ShopPrices.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/MinMaxCount.h"
#include "protocol/enums/ShopEnums.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIBuyQuantity);

using namespace Zelqor::Enum;

namespace {

constexpr int32_t kPartnerTokenItem = 6;

} // namespace

// Division by the price is reached only once zero is ruled out, and it rounds down: 250 owned at a
// price of 100 allows 2. A time-limited product not priced in the partner token returns its
// purchases left without looking at the balance, so the affordability test in OnButton1 still
// matters.
int64_t UIBuyQuantity::GetMaxQuantity(const Shared<_TABLE_SHOP>& row, int32_t nPaymentSelect) {
    if (!row)
        return 0;
    // Tested before the price, because a zero price further down means nothing can be bought.
    if (ShopPrices::IsFree(*row))
        return 1;
    const _TABLE_SHOP::_Price price = row->Price.At(nPaymentSelect);
    if (price.dwPriceType == 0 || price.dwPriceValue == 0)
        return 0;
    if (price.dwPriceType == SHOPPRICETYPE_AD)
        return 1;
    if (price.dwPriceItemID == kPartnerTokenItem)
        return ShopPrices::Owned(kPartnerTokenItem) / price.dwPriceValue;
    if (row->dwTimeLimitType != 0)
        return ShopPrices::PurchasesLeft(*row);
    return ShopPrices::Owned(ShopPrices::PriceItem(price)) / price.dwPriceValue;
}

// Clamps before narrowing, so 3,000,000,000 becomes 2,147,483,647 instead of a negative number.
int32_t UIBuyQuantity::ToRequestCount(int64_t count) {
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX));
}

void UIBuyQuantity::OnOpen(const Shared<_TABLE_SHOP>& row, int32_t select, Callback<int64_t> action) {
    int64_t most = GetMaxQuantity(row, select);
    // A null row also gives 0, so row can be dereferenced after this check.
    if (most <= 0) {
        MessageBox::Set(TableHelper::GetLocalization("IG_string_szText_202"));
        if (const Ref<InterShop> shop = GetComponentInParent<InterShop>(); shop && shop->IsOpened())
            shop->UpdateData(false, true);
        return;
    }
    if (row->dwTimeLimitType == SHOPLIMITTYPE_TICK)
        most = std::min<int64_t>(most, row->dwTimeLimit_Count);
    tbl = row;
    nPaymentSelect = select;
    actionQuantity = std::move(action);
    max = most;
    Object()->SetActive(true);
    shopItem->SetTable(tbl);
    priceItem = ShopPrices::PriceItem(tbl->Price.At(nPaymentSelect));
    GameData::SetIcon(iconCost, TableHelper::ItemIconID(priceItem));
    minMaxCount->onUpdate = Bind(this, &UIBuyQuantity::OnUpdateCondition);
    minMaxCount->onCountMax = Bind(this, &UIBuyQuantity::OnCountMax);
    minMaxCount->min = 1;
    minMaxCount->max = max;
    minMaxCount->Setcount(1);
}

int64_t UIBuyQuantity::Count() const {
    return minMaxCount->count();
}

void UIBuyQuantity::OnUpdateCondition() {
    if (!tbl)
        return;
    if (Count() < 1 && max >= 1) {
        minMaxCount->Setcount(1);
        return;
    }
    const int64_t count = Count();
    minMaxCount->SetCountText(Localize("IG_string_szText_259", count));
    textMessageCount->SetText(Localize("IG_string_szText_274", max));
    // Widened before multiplying: 100,000 times 50,000 is 5,000,000,000, more than 32 bits hold.
    cost = int64_t{tbl->Price.At(nPaymentSelect).dwPriceValue} * count;
    const bool poor = ShopPrices::Owned(priceItem) < cost;
    textCost->SetText(Format("<color=\"{0}\">{1}</color>", poor ? "red" : "black", GameUtils::GetDigitNumber(cost)));
    button->SetInteractable(count != 0);
}

void UIBuyQuantity::OnCountMax() {
    if (!tbl)
        return;
    const int32_t value = tbl->Price.At(nPaymentSelect).dwPriceValue;
    // With max 10, 700 owned and a price of 100 this picks 7; a zero price must not reach the
    // division.
    minMaxCount->Setcount(value == 0 ? 0 : std::min(max, ShopPrices::Owned(priceItem) / value));
}

void UIBuyQuantity::OnButton1() {
    if (ShopPrices::Owned(priceItem) < cost) {
        MessageBox::Set(TableHelper::GetLocalization("UI_summonstore_szText33"));
        return;
    }
    Object()->SetActive(false);
    // The answer goes once: a second tap before the popup is gone buys nothing more.
    if (const Callback<int64_t> answer = std::exchange(actionQuantity, {}))
        answer(Count());
}

void UIBuyQuantity::OnClose() {
    // Unlike Hide, this also releases the callback.
    actionQuantity = {};
    Object()->SetActive(false);
}

void UIBuyQuantity::Hide() {
    Object()->SetActive(false);
}
