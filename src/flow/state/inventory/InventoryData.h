#pragma once

#include "flow/state/inventory/ItemNode.h"
#include "flow/state/inventory/ItemPackTab.h"

/// The item index: a node for every item that can be owned, sorted into tabs, with the player's records hung on them.
/// A tab's number is item type * 1000 + equip slot, or one of the constants here. Main thread only.
class InventoryData {
public:
    static constexpr int32_t kTrophyTab = 1029;
    static constexpr int32_t kPackTab = 1000000;
    static constexpr int32_t kAccessoryTab = 1000001;
    static constexpr int32_t kPetTab = 1000002;
    static constexpr int32_t kPetSoulStoneTab = 1000003;
    static constexpr int32_t kFigureTab = 1000004;
    static constexpr int32_t kGoldCardTab = 1000005;
    static constexpr int32_t kEmptyTab = 1000006;
    static constexpr int32_t kGuardianCardTab = 1000007;

    /// Builds the nodes and tabs from the item table, with nothing owned.
    static void Init();

    // Rebuilding from the player record. Each leaves its kinds clean.

    static void UpdateItemData();
    static void UpdateAccessoryData();
    static void UpdateGoldCardData();
    static void UpdateGuardianCardData();

    // Single changes. The tabs' keys follow only at UpdateInvenKey().

    /// Removes a piece whose count is 0, and adds anything else.
    static void UpdateItemData(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    static void Add(const Shared<Zelqor::Struct::_ITEM_DATA>& itemData);
    static void Remove(InvenKey invenKey);

    static void UpdateInvenKey();
    /// Gives a copy of the tab's new keys; absent for an unknown tab.
    static SharedList<InvenKey> UpdateInvenKey(int32_t tabType);

    // Lookups

    /// A stack's node is found whether or not the player owns it.
    static Shared<ItemNode> FindItemNode(InvenKey invenKey);
    /// Visits the owned pieces of an item.
    static void GetItemNodeNext(int32_t itemID, const ItemNode::Action& action);
    /// Visits each head of the tab, followed by its pieces.
    static void GetItemNode(int32_t tabType, const ItemNode::Action& action);
    /// How many items the tab has, and how many stacks and pieces of them the player owns.
    static std::pair<int32_t, int32_t> GetCount(int32_t tabType);
    static Shared<ItemNode> Next(int32_t tabType, InvenKey curKey, const ItemPackTab::Condition& condition = {});
    static Shared<ItemNode> Pre(int32_t tabType, InvenKey curKey, const ItemPackTab::Condition& condition = {});
    /// Visits the group's tabs with their item type and equip slot.
    static void GetItemPackTab(int32_t group, const Callback<int32_t, int32_t, ItemPackTab&>& action);
    /// Visits the tabs of the ten groups from `group` * 10 with their number, item type and equip slot.
    static void GetTabTypeInfo(int32_t group, const Callback<int32_t, int32_t, int32_t>& action);
    /// For debugging: logs where the slot ids of the tab's keys differ from those of `list`.
    static void Check(int32_t tabType, const SharedList<InvenKey>& list);

    // Which kinds have changed since the server last sent them whole

    static void AddDirty(Zelqor::InventoryType type);
    static void AddDirty(int32_t equipSlot);
    static bool IsDirty(Zelqor::InventoryType type);
    static bool IsDirty(int32_t equipSlot);
    /// Whether any kind that the inventory request brings has changed.
    static bool IsDirtyInventory();

private:
    static constexpr int32_t kTabsPerItemType = 1000;

    static void CreateTabs();
    static void CreateHeads();
    static void ArrangeTabs();
    static Shared<ItemNode> AddHead(const Shared<_TABLE_ITEM>& row, ItemPackTab& tab);
    static Shared<ItemNode> FindHead(int32_t itemID);
    static ItemPackTab* FindTab(int32_t tabType);
    static void Reload(Zelqor::InventoryType type, const SharedList<Shared<Zelqor::Struct::_ITEM_DATA>>& items,
                       int32_t firstTab, int32_t lastTab);
    static void RebuildKeys(int32_t tabType, ItemPackTab& tab);

    /// The heads, by item id.
    static std::unordered_map<int32_t, Shared<ItemNode>> ItemNodes;
    /// By number, in the order in which windows list them.
    static std::vector<std::pair<int32_t, ItemPackTab>> tabTypes;
    static std::array<int32_t, static_cast<size_t>(Zelqor::InventoryType::Max)> dirtyCount;
};
