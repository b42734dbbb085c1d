#pragma once

#include "protocol/Forward.h"
#include "protocol/enums/SlotEnums.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Inventory;
class Toggle;
class UIInventoryAccessory;
class UIInventoryConjurant;
class UIInventoryCostume;
class UIInventoryEquip;
class UIInventoryFigure;
class UIInventoryGoldCard;
class UIInventoryMercenary;
class UIInventorySlate;
class UIInventorySupplies;
class UIItemInfo;
class UISuppliesUse;
class UISuppliesUseAll;
class ItemNode;

/// The inventory window: pages of items beside one panel of details. Its static operations need no window.
class InterInventory : public InterBase {
public:
    /// The numbers of the pages, which are not the positions of their toggles.
    enum Page : int32_t {
        kEquipment = 0,
        kAccessory = 1,
        kFigure = 3,
        kCostume = 4,
        kSupplies = 5,
        kGoldCard = 6,
        kMercenary = 8,
        kConjurant = 9,
        kSlate = 11,
    };

    /// Opens at the weapons, and refreshes the inventory.
    void OnOpen() override;
    /// Refreshes the inventory first, and then opens at the page of that slot.
    void OnOpen(Zelqor::Enum::eEQUIPSLOT equipSlot);
    void OnClose() override;

    int32_t GetTabIndex() const { return tab; }
    /// The toggles of the pages, in the order of their positions.
    const std::vector<Ref<Toggle>>& PageToggles() const { return tabs; }
    /// Records the page; one with a single-select grid is rebuilt and scrolled to its selection.
    void OnTab(int32_t index);
    void UpdateData() { OnTab(tab); }
    /// The single-select grid of the current page; empty for a page without one.
    Ref<Inventory> GetInventory() const;
    /// The same of the window if it is open, for those who don't hold it.
    static Ref<Inventory> CurrentGrid();
    /// Redraws the current page where it stands.
    void UpdateInventory();
    /// Some of the item were used.
    void UpdateCount(int32_t nItemID);
    void UpdateTabRedDot();
    /// The use button of the details: opens the item's box.
    void OnUse(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);

    // Loaded on first use.
    Ref<UISuppliesUse> uiSuppliesUse();
    Ref<UISuppliesUseAll> uiSuppliesUseAll();

    Ref<UIItemInfo> uiItemInfo;
    // The pages that other windows refresh.
    Ref<UIInventoryAccessory> uiInventoryAccessory;
    Ref<UIInventoryFigure> uiInventoryFigure;
    Ref<UIInventorySupplies> uiInventorySupplies;
    Ref<UIInventoryGoldCard> uiInventoryGoldCard;

    // Requests and red dots, in InterInventoryRequests.cpp.

    /// `response` gets true after any reply, and false when the wait overlay gives up. `response2` follows the
    /// accessories' refresh, if they needed one.
    static void Send_InventoryInfo(Callback<bool> response = {}, Callback<> response2 = {});
    static void Send_AccInfo(Callback<> response = {});

    /// Flips the lock. The locks call `response` on success only.
    static void Send_Lock(const Shared<ItemNode>& itemNode, Callback<> response);
    static void Send_ItemLock(int32_t nItemID, int32_t nLockState, Callback<> response);
    static void Send_FigureLock(int32_t nSlotID, int32_t nLockState, Callback<> response);
    static void Send_GoldcardLock(int32_t nSlotID, int32_t nLockState, Callback<> response);
    static void Send_TrophyLock(int32_t nSlotID, int32_t nLockState, Callback<> response);
    static void Send_GuardiancardLock(int32_t nSlotID, int32_t nLockState, Callback<> response);

    /// These call `response` after any reply.
    static void Send_Reddot(int32_t nItemID, int32_t nRedDot, Callback<> response);
    static void Send_FigureReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response);
    static void Send_GoldcardReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response);
    static void Send_TrophyReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response);
    static void Send_GuardiancardReddot(int32_t nSlotID, int32_t nRedDot, Callback<> response);

    /// For every card of the kind.
    static void Send_FigureReddotSet(int32_t nRedDot);
    static void Send_GoldcardReddotSet(int32_t nRedDot);
    static void Send_TrophyReddotSet(int32_t nRedDot);
    static void Send_GuardiancardReddotSet(int32_t nRedDot);

    /// The arguments are tab types.
    static bool BadgeCheckInven(const BadgeManager::Arguments& arguments);
    /// Has the red dot of one tab type asked again, or with 0 all of them.
    static void BadgeAllCheck(int32_t tabType);

private:
    void OnCreate() override;
    void OpenAtSlot(Zelqor::Enum::eEQUIPSLOT equipSlot);
    void SwitchTabsOff();

    std::vector<Ref<Toggle>> tabs;
    Ref<UIInventoryEquip> uiInventoryEquip;
    Ref<UIInventoryCostume> uiInventoryCostume;
    Ref<UIInventoryMercenary> uiInventoryMercenary;
    Ref<UIInventoryConjurant> uiInventoryConjurant;
    Ref<UIInventorySlate> uiInventorySlate;
    Ref<UISuppliesUse> _uiSuppliesUse;
    Ref<UISuppliesUseAll> _uiSuppliesUseAll;
    int32_t tab = kAccessory;

    REFLECT(InterInventory, InterBase,
            FIELDS(tabs, uiInventoryEquip, uiInventoryAccessory, uiInventoryFigure, uiInventoryCostume,
                   uiInventorySupplies, uiInventoryGoldCard, uiInventoryMercenary, uiInventoryConjurant,
                   uiInventorySlate, uiItemInfo),
            OPERATIONS(OnTab, BadgeCheckInven));
};
