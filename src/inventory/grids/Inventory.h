#pragma once

#include "flow/state/CardOrder.h"
#include "inventory/grids/TabTypes.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/ItemBase.h"
#include "ui/lists/ClonePool.h"

class ScrollView;
class UIItemInfo;

/// A tabbed grid with one selected item, which it shows in `uiItemInfo`. A tab of equipment lists the whole catalogue,
/// owned or not; supplies, figures and gold cards list what the player has. Every tab's toggle has a FilterComponent
/// (item type, equip slot) and `chosen="OnTabChosen"`; see "Item widgets" in docs/kit.md.
///
/// A rebuild gives the slots other items, so keep a key rather than a slot.
class Inventory : public Component {
public:
    /// An entry of a tab's catalogue.
    struct ITEM : Zelqor::ITEM_BASE {
        int32_t nItemID = 0;

        std::string ToString() const;
    };

    static int32_t CompareTo(const ITEM& x, const ITEM& y);
    static constexpr CardOrder::Comparer* ComparerFigure = CardOrder::ComparerFigure;
    static constexpr CardOrder::Comparer* ComparerFigureMaterial = CardOrder::ComparerFigureMaterial;
    static constexpr CardOrder::Comparer* ComparerGoldCard = CardOrder::ComparerGoldCard;
    static constexpr CardOrder::Comparer* ComparerGoldCardMaterial = CardOrder::ComparerGoldCardMaterial;
    static constexpr CardOrder::Comparer* ComparerGuardianCard = CardOrder::ComparerGuardianCard;
    static constexpr CardOrder::Comparer* ComparerGuardianCardMaterial = CardOrder::ComparerGuardianCardMaterial;
    static constexpr CardOrder::Comparer* ComparerTrophy = CardOrder::ComparerTrophy;

    // The tab

    int32_t ItemType() const { return TabTypes::ItemType(tabType); }
    int32_t EquipType() const { return TabTypes::EquipType(tabType); }
    bool bFigure() const;
    bool bGoldCard() const;
    bool bConjurant() const;
    /// Switches the toggle of that equip type on.
    void ChangeType(int32_t itemType, int32_t equipType);
    void OnTabChosen();
    void OnTab(int32_t itemType, int32_t equipType);
    /// Has the next choice of a tab rebuild the grid, though it be the tab shown.
    void ForgetTab() { lastTabType = -1; }
    void LogTab() const;

    /// Drops the catalogues, which the next tables may change.
    static void ForgetTables() { tables.clear(); }

    // Drawing

    /// Has the grid rebuilt late in the frame, or when it is next shown, and then perhaps scrolled to the selection.
    void UpdateData(bool scrollReposition) { nDirty = scrollReposition ? Dirty::AndScroll : Dirty::InPlace; }
    /// Gives records to the slots of items that were gained since.
    void UpdateCount();
    void UpdateEquip();
    void UpdateSelect(bool scrollReposition);
    void SnapTo(int32_t stopIndex, float marginRate = 0);
    /// Unselects, and leaves the slots.
    void Clear();
    /// Shows an item in a slot outside the grid, whose clicks then count as the grid's.
    void SetSlot(int32_t nItemID, const Ref<ItemSlot>& itemSlot);

    // The slots, by ItemSlot::Key()

    Ref<ItemSlot> GetItemSlot(int32_t nItemID) const { return GetItemSlot(InvenKey(nItemID, 0)); }
    Ref<ItemSlot> GetItemSlot(InvenKey itemKey) const;
    void GetItemSlot(const Callback<Ref<ItemSlot>>& action) const;
    ItemSlot::Item GetItemData(InvenKey itemKey) const;
    /// Only a catalogue's slots have neighbours.
    Ref<ItemSlot> NextSlot(int32_t nItemID, const ItemSlot::Condition& condition = {}) const;
    Ref<ItemSlot> PreSlot(int32_t nItemID, const ItemSlot::Condition& condition = {}) const;
    void OnClickItem(const Ref<ItemSlot>& itemSlot);
    void OnClickLock(const Ref<ItemSlot>& itemSlot) { onClickLock(itemSlot); }

    std::vector<Ref<Toggle>> tabs;
    Ref<ScrollView> scrollRect;
    Ref<ItemSlot> baseItem;
    Ref<Text> textNoHave;
    Ref<UIItemInfo> uiItemInfo;

    Callback<Ref<ItemSlot>> onClickItem;
    Callback<Ref<ItemSlot>> onClickLock;
    /// A frame after the tab changed.
    Callback<int32_t /*itemType*/, int32_t /*equipType*/> onCheckTab;
    /// After a catalogue or cards were drawn: the first for each slot, then the second.
    Callback<Ref<ItemSlot>> onUpdateItemState;
    Callback<> onUpdateItem;

    /// (0, 0) for none.
    InvenKey selectKey{};
    int32_t tabType = 0;
    bool bSingleSelect = true;
    /// Without `bSingleSelect`, a second click unselects.
    bool bToggleSelect = false;

    // Which cards are listed. A grade of 0 is no bound.
    Delegate<bool(const ItemSlot::Item&, const ItemSlot::Row&)> onShowCondition;
    int32_t MinGrade = 0;
    int32_t MaxGrade = 0;
    bool HideEquipItem = false;

private:
    enum class Dirty : uint8_t { No, AndScroll, InPlace };
    struct Entry {
        ItemSlot::Row row;
        ItemSlot::Item item;
    };
    struct Filter {
        int32_t itemType = 0;
        int32_t equipType = 0;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    // In InventoryBuilders.cpp.
    void updateData(bool scrollReposition);
    void SetInventorySupplies();
    void SetInventoryFigure();
    void SetInventoryGoldCard();
    void SetInventoryCards(const SharedList<ItemSlot::Item>& cards, const std::set<int32_t>& equipped);
    void SetInventoryConjurant();
    void SetInventoryTable();
    const std::vector<ITEM>& Catalogue() const;
    std::vector<ITEM> BuildCatalogue() const;
    void ShowEntries(const std::vector<Entry>& entries);
    void LinkSlots();
    void AnnounceSlots();

    static Filter FilterOf(const Ref<Toggle>& tab);
    static ItemSlot::Item OwnedStack(const _TABLE_ITEM& row);
    void BindClicks(ItemSlot& slot);
    void UnselectAll();
    void DropSelection();
    int32_t IndexOf(InvenKey itemKey) const;
    InvenKey DefaultKey() const;

    /// The catalogues, by tab type. Each is built once for all grids.
    static inline std::map<int32_t, std::vector<ITEM>> tables;

    ClonePool<ItemSlot> items;
    int32_t lastTabType = -1;
    Dirty nDirty = Dirty::No;

    REFLECT(Inventory, Component, FIELDS(scrollRect, baseItem, MinGrade, MaxGrade, HideEquipItem),
            OPTIONAL_FIELDS(tabs, textNoHave, uiItemInfo), OPERATIONS(OnTabChosen));
};
