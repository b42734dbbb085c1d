#pragma once

#include "inventory/pages/UIInventoryBase.h"

class Text;
class UIExchangeImmediateSellPopup2;
class UIItemInfoBase;

/// The trophy window's grid of trophies, with the row of the four that are worn.
class UIInventoryTrophy : public UIInventoryBase {
public:
    /// The places of the trophy storage, which the count shows against.
    static constexpr int32_t kTrophyPlaces = 200;

    /// Puts the trophy of `nSlotID` into place `nEquipSlot` (0 to 3), or with 0 empties that place. Only a success
    /// reaches `response`; a refusal is shown by the network layer.
    static void Send_TrophyEquip(int32_t nSlotID, int32_t nEquipSlot, Callback<> response);

    /// The details that a tap on the grid fills.
    Ref<UIItemInfoBase> uiItemInfoTrophy;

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

    REFLECT(UIInventoryTrophy, UIInventoryBase, FIELDS(textSlotCount), OPERATIONS(OnSell));
};
