#pragma once

#include "inventory/grids/InventoryTab.h"
#include "inventory/slots/ItemSlotRowScroller.h"

/// A tabbed grid of owned items, from which the player picks one, several, or several units of one. The owner sets the
/// rules through the callbacks and reads the selection.
///
/// The selection is a list of places. A key fills one for each unit, and (0, 0) is an empty one, which lets a combine
/// window show the list as groups of `step` places.
class Inventory2 : public Component {
public:
    enum InventoryType : int32_t {
        None = 0,
        /// Covers an item of which nothing is left to pick.
        DisableCount0 = 1,
        /// A tab always has something selected.
        DefaultSelect = 16,
        /// A click on a selected item unselects it, unless `selectMax` is 1.
        ToggleSelect = 32,
    };
    /// What ReloadTab() scrolls to.
    enum ScrollType : int32_t { kKeepPosition = -1, kToStart = 0, kToEnd = 1 };
    static constexpr int32_t kAnyEnchant = -1;
    using TabData = InventoryTab::TabData;
    using GradeCounts = std::array<int32_t, Zelqor::Enum::TOTAL_ITEMGRADE>;

    // The tab

    int32_t tabType() const { return inventoryTab->tabType; }
    int32_t ItemType() const { return inventoryTab->ItemType(); }
    int32_t EquipType() const { return inventoryTab->EquipType(); }
    Ref<InventoryTab> GetInventoryTab() const { return inventoryTab; }
    Ref<ItemSlotRowScroller> GetScroller() const { return scroller; }

    void OnChangeTab(int32_t index, TabData& tabData);
    /// Takes the tab's keys from the item index again. Any value but a ScrollType leaves the rows as they are.
    void ReloadTab(int32_t scrollType);
    /// Shows a list of the owner's in place of the tab's.
    void SetItems(const SharedList<InvenKey>& items);
    void RefreshActiveCellViews() { scroller->RefreshActiveCellViews(); }
    Shared<ItemNode> FindPre(InvenKey cur, const ItemSlotRowScroller::NodeCondition& funcCondition) const {
        return scroller->FindPre(cur, funcCondition);
    }
    Shared<ItemNode> FindNext(InvenKey cur, const ItemSlotRowScroller::NodeCondition& funcCondition) const {
        return scroller->FindNext(cur, funcCondition);
    }

    // The selection. None of these redraws.

    /// With `bInsert`, into the first empty place if there is one. Gives the place, or -1 when the list is full.
    int32_t AddSelect(InvenKey invenKey, bool bInsert);
    /// With `zeroSet` the place stays, empty.
    bool RemoveSelect(int32_t index, bool zeroSet);
    void ClearSelect();
    /// Like ClearSelect(), but UseItems() goes on reporting the keys, with 0.
    void UseClear();
    bool IsSelect(InvenKey invenKey) const { return selects.Contains(invenKey); }
    /// Of places that are filled.
    int32_t SelectCount() const;
    /// The list itself, not a copy.
    SharedList<InvenKey> GetSelectList() const { return selects; }
    int32_t GetUseCount(InvenKey invenKey) const;
    /// In the order in which the keys were first picked.
    void UseItems(const Callback<InvenKey, int32_t>& action) const;
    void SetDefaultSelect(const TabData& tabData);
    /// Falls back on the default when the selected item is gone.
    void CheckDefaultSelect();

    // Groups of places

    /// Drops the groups that are wholly empty.
    void RemoveEmptyStep(int32_t step);
    /// How many groups are complete.
    int32_t UseCount4(int32_t step) const;
    /// Takes the complete groups out, the last one first.
    SharedList<InvenKey> PopSelects(int32_t step);

    // Filling by grade. Locked items never count.

    /// Closes the gaps, then picks as many units of the grade as fit.
    void UseAddGrade(int32_t itemGrade, int32_t enchantLevel, const Delegate<bool(InvenKey)>& onAddCondition = {});
    /// The units that are listed, picked or not.
    GradeCounts GetGradeCount(int32_t enchantLevel) const;
    /// The lowest grade of which there are that many; 0 if none.
    int32_t GetGradeType(int32_t enchantLevel, int32_t requestCount) const;

    Ref<InventoryTab> inventoryTab;
    Ref<ItemSlotRowScroller> scroller;
    /// May filter the tab's list in place before it is shown.
    Callback<TabData&> onChangeTabCondition;
    Callback<> onChangeTabDone;
    /// Whether a clicked item may be picked. Without it, clicks do nothing.
    Delegate<bool(const Ref<ItemSlot>&, InvenKey)> onSelectCondition;
    /// The node is null when an empty tab has nothing to select.
    Callback<const Shared<ItemNode>&, bool /*selected*/> onSelectClicked;
    /// InventoryType flags.
    int32_t type = None;
    int32_t selectMax = 1;
    /// The grade of the first item that was picked.
    Zelqor::Enum::eITEMGRADE useGrade{};

private:
    struct Use {
        InvenKey key;
        int32_t count = 0;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnDrawSlot(const Ref<ItemSlot>& slot) const;
    void OnClickSlot(const Ref<ItemSlot>& slot);
    void OnClickLock(const Ref<ItemSlot>& slot);
    bool Has(InventoryType flag) const { return (type & flag) != 0; }
    void ScrollToSelection();
    Use* FindUse(InvenKey invenKey);
    std::span<InvenKey> Group(int32_t index, int32_t step) const;
    int32_t GroupCount(int32_t step) const;
    void RemoveGroup(int32_t index, int32_t step);
    void RecountUses();
    void ForgetGradeIfEmpty();

    SharedList<InvenKey> selects = SharedList<InvenKey>::Make();
    std::vector<Use> useCount;

    REFLECT(Inventory2, Component, FIELDS(inventoryTab, scroller, type, selectMax));
};
