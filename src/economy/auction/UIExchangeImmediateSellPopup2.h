#pragma once

#include "inventory/grids/InventoryTab.h"
#include "ui/panels/IClose.h"

class Button;
class Image;
class Inventory2;
class ItemSlot;
class ItemSlotRowScroller;
class Text;
class UIInventoryBase;

/// Sells up to thirty figures, gold cards or trophies at once to the game, at a fixed price each. The kind is that of
/// the tab shown. One class for three layouts, each loaded by its page under that page's window.
class UIExchangeImmediateSellPopup2 : public Component, public IClose {
public:
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIExchangeImmediateSellPopup2";
    static constexpr std::string_view fileNameGoldCard =
        "Datas/UI/ScriptPrefab/Window/UIExchangeImmediateSellPopup2_GoldCard";
    static constexpr std::string_view fileNameTrophy =
        "Datas/UI/ScriptPrefab/Window/UIExchangeImmediateSellPopup2_Trophy";
    static constexpr int32_t MAXCOUNT = 30;

    /// Opens the popup of this layout for the page, loading it under the page's window into `popup` on first use.
    /// Once closed after a sale, the page reloads its tab where it was.
    static void OpenFor(UIInventoryBase& page, Ref<UIExchangeImmediateSellPopup2>& popup, std::string_view layout);

    void OnOpen();
    void OnClose() override;
    void OnReset();
    void OnToggleGrade5(bool isOn);
    void OnAutoRegister();
    void OnSell();
    void UpdateInfo();

    /// Sells the pieces in these places. `response` hears of a success only; the request gives false, and sends
    /// nothing, while a sale is on its way.
    static bool Send_FigureSell(int32_t nType, const SharedList<int32_t>& nSlots, Callback<> response);

    /// Told on closing, if anything was sold.
    Callback<> onCloseUpdate;

    Ref<Inventory2> inventory;
    Ref<ItemSlotRowScroller> scrollerSell;
    Ref<Text> textTotalCount;
    Ref<Text> textTotalPrice;
    Ref<Image> iconTotalCost;
    Ref<Button> buttonSell;
    Ref<Text> textInventoryCount;

private:
    void OnCreate() override;
    void FilterTab(InventoryTab::TabData& tabData);
    bool CanChoose(const Ref<ItemSlot>& slot, InvenKey key);
    void OnSelectionChanged();
    void OnClickChosen(const Ref<ItemSlot>& slot);
    void ReloadChosen();
    int32_t SellType() const;
    void Send(const SharedList<int32_t>& slots);
    void OnSold();

    bool dirty = false;
    bool bGrade5 = false;

    REFLECT(UIExchangeImmediateSellPopup2, Component,
            FIELDS(inventory, scrollerSell, textTotalCount, textTotalPrice, iconTotalCost, buttonSell,
                   textInventoryCount),
            OPERATIONS(OnClose, OnReset, OnToggleGrade5, OnAutoRegister, OnSell));
};
