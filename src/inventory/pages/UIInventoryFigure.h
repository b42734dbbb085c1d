#pragma once

#include "inventory/pages/UIInventoryBase.h"

class ItemSlot;
class Text;
class UIExchangeImmediateSellPopup2;
struct _TABLE_ITEM;

/// The inventory's page of monster, master and costume figures, with the row of those that are equipped. A figure
/// has the place of its grade in the row of its kind.
class UIInventoryFigure : public UIInventoryBase {
public:
    static constexpr int32_t kFigurePlaces = 400;

    /// `bInventory` reloads the grid where it stands, and `bSlotCount` the count of figures.
    void UpdateData(bool bUpdateEquip, bool bInventory, bool bSlotCount);
    void UpdateEquip(int32_t itemType, int32_t equipType);
    /// Flips the lock of the figure that the slot shows.
    static void OnClickLock(const Ref<ItemSlot>& itemSlot);
    /// Puts the figure into a place of its kind (0 monster, 1 master, 2 costume), or with the slot id 0 empties the
    /// place. Calls `response` on success only.
    static void Send_FigureEquip(int32_t nSlotID, int32_t nType, int32_t nEquipSlot, Callback<> response);

    /// Opens the relic crystal, which the figures feed.
    void OnMagicCrystal();

    /// Both are null when nothing is selected.
    Callback<Shared<_TABLE_ITEM>, Shared<Zelqor::Struct::_ITEM_DATA>> onSelectItem;

    /// Sells pieces of the page's kind to the shop.
    void OnSell();

protected:
    void OnCreate() override;
    SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> UpdateEquipList() override;
    void UpdateEquip() override;
    void OnUnequip(int32_t index) override;

private:
    Ref<Text> textSlotCount;
    /// Loaded on first use, under the window that holds the page.
    Ref<UIExchangeImmediateSellPopup2> uiSellPopup;

    REFLECT(UIInventoryFigure, UIInventoryBase, FIELDS(textSlotCount), OPERATIONS(OnSell, OnMagicCrystal));
};
