#pragma once

#include "inventory/pages/UIInventoryBase.h"

class ItemSlot;
class Slider;
class Text;
class Toggle;
class UICollectionGoldCard;
class UIExchangeImmediateSellPopup2;
class UIGoldCardExpansion;
struct _TABLE_ITEM;

/// The inventory's page of wing, shield and crown cards, with the row of those that are equipped. The cards of a kind
/// cost together no more than the kind's capacity, which the gauge shows.
class UIInventoryGoldCard : public UIInventoryBase {
public:
    static constexpr int32_t kGoldCardPlaces = 400;

    /// `bInventory` reloads the grid from its top, and `bSlotCount` the count of cards.
    void UpdateData(bool bUpdateEquip, bool bInventory, bool bSlotCount);
    void UpdateEquip(int32_t itemType, int32_t equipType);
    /// Redraws the gauge alone.
    void UpdateCost();
    /// Flips the lock of the card that the slot shows.
    static void OnClickLock(const Ref<ItemSlot>& itemSlot);
    /// Puts the card into a place of its kind (0 wing, 1 shield, 2 crown), or with the slot id 0 empties the place.
    /// Calls `response` on success only.
    static void Send_GoldcardEquip(int32_t nSlotID, int32_t nType, int32_t nEquipSlot, Callback<> response);
    void OnHelp();
    void OnToggleTab0(bool on);
    /// The collection, in place of the cards.
    void OnToggleTab1(bool on);
    /// The gold-card titles, whose rewards expand what the cards may cost.
    void OnGoldCardExpansion();
    /// Frame the row, and the line of the cost, for a refusal that is about them.
    void PointAtRow() const;
    void PointAtCost() const;

    /// Both are null when nothing is selected.
    Callback<Shared<_TABLE_ITEM>, Shared<Zelqor::Struct::_ITEM_DATA>> onSelectItem;

    /// Sells pieces of the page's kind to the shop.
    void OnSell();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override {}
    SharedList<Shared<Zelqor::Struct::_ITEM_DATA>> UpdateEquipList() override;
    void UpdateEquip() override;
    void OnUnequip(int32_t index) override;

private:
    /// "{0} / {1}" and a gauge while the kind has a capacity; the cost alone and an empty gauge without one.
    void ShowCost(int64_t sum, int64_t capacity);

    std::vector<Ref<Toggle>> tabs;
    Ref<Text> textSlotCount;
    Ref<Slider> slider;
    Ref<Text> textCost;
    Ref<SceneObject> goCards;
    Ref<UICollectionGoldCard> uiCollectionGoldCard;
    // Loaded on first use, below the inventory window.
    Ref<UIGoldCardExpansion> uiGoldCardExpansion;
    /// Loaded on first use, under the window that holds the page.
    Ref<UIExchangeImmediateSellPopup2> uiSellPopup;

    REFLECT(UIInventoryGoldCard, UIInventoryBase,
            FIELDS(tabs, textSlotCount, slider, textCost, goCards, uiCollectionGoldCard),
            OPERATIONS(OnSell, OnHelp, OnToggleTab0, OnToggleTab1, OnGoldCardExpansion));
};
