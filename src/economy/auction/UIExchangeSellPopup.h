#pragma once

#include "protocol/state/player/ItemData.h"
#include "tables/rows/RowsFwd.h"
#include "ui/panels/IClose.h"

class Button;
class ItemFigureInfo;
class MinMaxCount;
class Text;

/// Lists a figure: its price is picked between a floor and a ceiling that the price table gives for its grade, places
/// and special abilities.
class UIExchangeSellPopup : public Component, public IClose {
public:
    /// Steps through the player's sellable figures, of the tapped one's kind with `bType`, starting at that one.
    void OnOpen(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData, bool bType);
    void OnUpdateItemData(Shared<Zelqor::Struct::_ITEM_DATA> itemData, Shared<_TABLE_ITEM> tblItem,
                          Shared<_TABLE_ITEM_ABILITY> tblItemAbility);
    void OnRegist();
    void OnClose() override;
    /// No figure to sell, and nothing to tap.
    void Clear();

    /// The lowest price that the figure shown may be listed for.
    static int32_t MinimumPrice(int32_t maximum, int32_t underPercent);

    /// Told of the figure listed.
    Callback<Zelqor::Struct::ItemKeyPair> onRegist;

    Ref<ItemFigureInfo> itemFigureInfo;
    Ref<MinMaxCount> minMaxCount;
    Ref<Text> textUpperPrice;
    Ref<Text> textAveragePrice;
    Ref<Button> buttonSell;

    Zelqor::Struct::ItemKeyPair Key() const { return key; }
    int64_t Minimum() const { return minimum; }

private:
    void OnCreate() override;
    void OnCountChanged();
    void OnAveragePrice(Zelqor::Struct::ItemKeyPair figure, int32_t price);
    void OnListed(Zelqor::Struct::ItemKeyPair figure);

    Zelqor::Struct::ItemKeyPair key{};
    int64_t minimum = 100;
    /// Whether the figure shown may be sold at all: priced, and of a grade that the auction takes.
    bool sellable = false;

    REFLECT(UIExchangeSellPopup, Component,
            FIELDS(itemFigureInfo, minMaxCount, textUpperPrice, textAveragePrice, buttonSell),
            OPERATIONS(OnRegist, OnClose));
};
