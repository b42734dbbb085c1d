#pragma once

#include "tables/rows/items/ShopRows.h"
#include "ui/panels/IClose.h"

class Button;
class Image;
class MinMaxCount;
class ShopItem;
class Text;

/// Asks how many of a product to buy, and at what cost. It holds one purchase at a time: opening it again replaces the
/// product and the answer awaited, and closing it drops the answer.
class UIBuyQuantity : public Component, public IClose {
public:
    /// Shows the product priced by `nPaymentSelect`; `actionQuantity` hears the count once the player confirms it. With
    /// nothing to buy it says so and stays closed.
    void OnOpen(const Shared<_TABLE_SHOP>& row, int32_t nPaymentSelect, Callback<int64_t> actionQuantity);
    /// The most that the popup offers of the product.
    static int64_t GetMaxQuantity(const Shared<_TABLE_SHOP>& row, int32_t nPaymentSelect);
    /// The count as the request carries it, which holds 32 bits.
    static int32_t ToRequestCount(int64_t count);

    void OnUpdateCondition();
    void OnCountMax();
    void OnButton1();
    void OnClose() override;
    /// Hides it without answering.
    void Hide();

    int64_t Cost() const { return cost; }

private:
    int64_t Count() const;

    Ref<ShopItem> shopItem;
    Ref<Text> textMessageCount;
    Ref<MinMaxCount> minMaxCount;
    Ref<Button> button;
    Ref<Image> iconCost;
    Ref<Text> textCost;

    Shared<_TABLE_SHOP> tbl;
    int32_t nPaymentSelect = 0;
    Callback<int64_t> actionQuantity;
    int64_t cost = 0;
    int64_t max = 0;
    int32_t priceItem = 0;

    REFLECT(UIBuyQuantity, Component, FIELDS(shopItem, textMessageCount, minMaxCount, button, iconCost, textCost),
            OPERATIONS(OnButton1, OnClose));
};
