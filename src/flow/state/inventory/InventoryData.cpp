/*
 * Keeps the player's items as nodes that can be found by item ID and walked tab by tab. Each item
 * ID has one head node, and pieces with a slot ID of their own hang from it. A full rebuild or a
 * reload of one kind disowns the heads, adds the player's lists again, renews the tabs' keys and
 * clears the dirty counts; a single change goes through UpdateItemData(item), which adds or
 * removes one node and leaves the keys to a later UpdateInvenKey(). The dirty counts tell which
 * kinds have had additions since their last rebuild.
 */
#include "flow/state/inventory/InventoryData.h"

#include "flow/state/GameData.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"

using namespace Zelqor;
using Extensions_Struct::IsValid;
using Extensions_Struct::Item;
using Extensions_Struct::ItemList;

// Heads only, by item ID; the pieces are reached through their head.
std::unordered_map<int32_t, Shared<ItemNode>> InventoryData::ItemNodes;
std::vector<std::pair<int32_t, ItemPackTab>> InventoryData::tabTypes;
decltype(InventoryData::dirtyCount) InventoryData::dirtyCount{};

namespace {

// Needs a GameData with user data; callers that may run earlier test for it themselves.
const Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// The player's list that a tab shows in place of its nodes, if any.
ItemList Struct::_USER_DATA::* ShownList(int32_t tabType) {
    // Gives a pointer to a member rather than a list, so the list is read from whichever player is
    // current when the keys are rebuilt.
    switch (tabType) {
    case InventoryData::kPackTab: return &Struct::_USER_DATA::Inventory;
    case InventoryData::kFigureTab: return &Struct::_USER_DATA::FigureData;
    case InventoryData::kGoldCardTab: return &Struct::_USER_DATA::GoldCardData;
    case InventoryData::kGuardianCardTab: return &Struct::_USER_DATA::GuardianCardData;
    default: return nullptr;
    }
}

// Compares only the slot IDs, the second half of each key. Slot 7 against slots 7 and 9 gives
// "Count 1 != 2", then a line for each index with a blank for the missing slot. Equal lists give
// an empty text, which Check() relies on.
std::string DescribeDifferences(std::span<const InvenKey> keys, std::span<const InvenKey> others) {
    std::string text;
    if (keys.size() == others.size()) {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i].second != others[i].second)
                text += Format("[{0}] {1} != {2}\n", i, keys[i].second, others[i].second);
        return text;
    }
    text = Format("Count {0} != {1}\n", keys.size(), others.size());
    for (size_t i = 0; i < std::max(keys.size(), others.size()); ++i) {
        const auto slotIn = [i](auto list) { return i < list.size() ? std::to_string(list[i].second) : "  "; };
        text += Format("[{0}] {1},{2}\n", i, slotIn(keys), slotIn(others));
    }
    return text;
}

} // namespace

// Rebuilding

void InventoryData::UpdateItemData() {
    // Heads are disowned but not erased, so the map and the tabs go on sharing the same nodes.
    for (const auto& [id, head] : ItemNodes)
        head->Disown();
    const Struct::_USER_DATA& player = Player();
    for (const ItemList& stacks : {player.ItemData, player.Inventory, player.AccData})
        for (const Item& stack : stacks)
            Add(stack);
    // Pieces with a count of 0 are skipped here, while the stacks above are all handed to Add().
    for (const ItemList& pieces : {player.FigureData, player.GoldCardData, player.TrophyData, player.GuardianCardData})
        for (const Item& piece : pieces)
            if (piece && piece->nCount != 0)
                Add(piece);
    UpdateInvenKey();
    // Has to come last, because every Add() above has raised a count.
    dirtyCount.fill(0);
}

void InventoryData::UpdateAccessoryData() {
    // The accessories have a request of their own and may not have arrived; the present nodes are
    // then left as they are.
    if (Player().AccData)
        Reload(InventoryType::Accessory, Player().AccData, 1005, 1007);
}

void InventoryData::UpdateGoldCardData() {
    Reload(InventoryType::GoldCard, Player().GoldCardData, 1051, 1053);
}

void InventoryData::UpdateGuardianCardData() {
    Reload(InventoryType::GuardianCard, Player().GuardianCardData, 1092, 1099);
}

// Both tab numbers are included in the range. Only heads of the given type are disowned, so the
// items passed in should be the full list of that type: a piece missing from it is not put back.
void InventoryData::Reload(InventoryType type, const ItemList& items, int32_t firstTab, int32_t lastTab) {
    for (const auto& [id, head] : ItemNodes)
        if (head->inventoryType == type)
            head->Disown();
    for (const Item& item : items)
        Add(item);
    for (auto& [number, tab] : tabTypes)
        if (number >= firstTab && number <= lastTab)
            tab.UpdateInvenKey();
    dirtyCount[ToInt(type)] = 0;
}

// Single changes

void InventoryData::UpdateItemData(const Item& itemData) {
    // A piece with its own slot and a count of 0 is gone. With slot 0 the same count goes to Add()
    // instead, so the head of a stack is not removed this way.
    if (itemData && itemData->nSlotID != 0 && itemData->nCount == 0)
        Remove(itemData->InvenKey());
    else
        Add(itemData);
}

void InventoryData::Add(const Item& itemData) {
    if (!IsValid(itemData))
        return;
    // There are four outcomes: a new head, new data for the head (slot 0), new data for a known
    // piece, or a new piece behind the head. Adding the same item twice therefore replaces its
    // data and makes no second node.
    Shared<ItemNode> head = FindHead(itemData->nItemID);
    if (!head) {
        const auto row = TableManager::instance().mTableItem.Find(itemData->nItemID);
        ItemPackTab* packs = FindTab(kPackTab);
        // A kind that needs slot IDs gets no head here; its pieces are accepted only if the head
        // exists already.
        if (!row || !packs || Extensions_Struct::IsNeedSlotID(row->dwEquipItemType))
            return;
        head = AddHead(row, *packs);
        head->itemData = itemData;
    } else if (itemData->nSlotID == 0) {
        head->itemData = itemData;
    } else if (const Shared<ItemNode> piece = head->Find(itemData->InvenKey())) {
        piece->itemData = itemData;
    } else {
        head->Append(MakeShared<ItemNode>(head->tbl, itemData));
    }
    // Reached only when something was stored; the early returns leave the counts alone.
    AddDirty(head->tbl->dwEquipItemType);
}

Shared<ItemNode> InventoryData::AddHead(const Shared<_TABLE_ITEM>& row, ItemPackTab& tab) {
    const auto head = MakeShared<ItemNode>(row);
    // The map and the tab share this one node, so a change made through either is seen by both.
    ItemNodes[static_cast<int32_t>(row->dwID)] = head;
    tab.list.push_back(head);
    return head;
}

void InventoryData::Remove(InvenKey invenKey) {
    const Shared<ItemNode> node = FindItemNode(invenKey);
    // Removing a key that is not there does nothing, so a repeated removal is harmless.
    if (!node)
        return;
    node->RemoveLink();
    // Slot 0 means that the node is the head itself, and only then does the item ID leave the map.
    if (invenKey.second == 0)
        ItemNodes.erase(invenKey.first);
}

// The tabs' keys

void InventoryData::UpdateInvenKey() {
    for (auto& [number, tab] : tabTypes)
        RebuildKeys(number, tab);
}

SharedList<InvenKey> InventoryData::UpdateInvenKey(int32_t tabType) {
    ItemPackTab* tab = FindTab(tabType);
    if (!tab)
        return {};
    RebuildKeys(tabType, *tab);
    return tab->invenKeys;
}

// Tabs with a list of the player's own take their keys from it, and the others from their nodes.
// Before there is any user data, the former get an empty ItemList, since Player() could not be
// called.
void InventoryData::RebuildKeys(int32_t tabType, ItemPackTab& tab) {
    if (const auto shown = ShownList(tabType))
        tab.UpdateInvenKey(GameData::Inst()->UserData() ? Player().*shown : ItemList());
    else
        tab.UpdateInvenKey();
}

void InventoryData::Check(int32_t tabType, const SharedList<InvenKey>& list) {
    // Rebuilds the keys of every tab before comparing, so this check also changes what the tabs
    // hold.
    UpdateInvenKey();
    if (const ItemPackTab* tab = FindTab(tabType)) {
        const std::string differences = DescribeDifferences(tab->invenKeys, list);
        Log::Warning("{0}{1}", tabType, differences.empty() ? " equals" : "\n" + differences);
    }
}

// Lookups

Shared<ItemNode> InventoryData::FindHead(int32_t itemID) {
    const auto found = ItemNodes.find(itemID);
    return found == ItemNodes.end() ? nullptr : found->second;
}

// Slot 0 asks for the head, any other slot for a piece behind it. An unknown item ID gives null
// either way.
Shared<ItemNode> InventoryData::FindItemNode(InvenKey invenKey) {
    const Shared<ItemNode> head = FindHead(invenKey.first);
    return head && invenKey.second != 0 ? head->Find(invenKey) : head;
}

void InventoryData::GetItemNodeNext(int32_t itemID, const ItemNode::Action& action) {
    if (const Shared<ItemNode> head = FindHead(itemID))
        head->GetNext(action);
}

void InventoryData::GetItemNode(int32_t tabType, const ItemNode::Action& action) {
    // By index, since the action may add an item.
    const ItemPackTab* tab = FindTab(tabType);
    // The size is read anew on each turn, so heads added by the action are visited too. The head
    // is copied out because such an addition may move the vector's storage.
    for (size_t i = 0; tab && i < tab->list.size(); ++i) {
        const Shared<ItemNode> head = tab->list[i];
        action(head);
        head->GetNext(action);
    }
}

// The first number counts heads, the second every visited node with data, so the second can be
// larger. Two heads, one of them with data, plus three further nodes with data give {2, 4}.
std::pair<int32_t, int32_t> InventoryData::GetCount(int32_t tabType) {
    int32_t owned = 0;
    GetItemNode(tabType, [&](const Shared<ItemNode>& node) { owned += node->itemData ? 1 : 0; });
    const ItemPackTab* tab = FindTab(tabType);
    return {tab ? static_cast<int32_t>(tab->list.size()) : 0, owned};
}

// The tab chooses the neighbouring key under the condition, and FindItemNode() turns that key into
// a node.
Shared<ItemNode> InventoryData::Next(int32_t tabType, InvenKey curKey, const ItemPackTab::Condition& condition) {
    const ItemPackTab* tab = FindTab(tabType);
    return tab ? FindItemNode(tab->Next(curKey, condition)) : nullptr;
}

Shared<ItemNode> InventoryData::Pre(int32_t tabType, InvenKey curKey, const ItemPackTab::Condition& condition) {
    const ItemPackTab* tab = FindTab(tabType);
    return tab ? FindItemNode(tab->Pre(curKey, condition)) : nullptr;
}

// What has changed

void InventoryData::AddDirty(InventoryType type) {
    // Types outside the array are not counted, and IsDirty() reports them as unchanged.
    if (InRange(type, dirtyCount.size()))
        ++dirtyCount[ToInt(type)];
}

// A plain number is an equip slot, not an inventory type, and is translated first.
void InventoryData::AddDirty(int32_t equipSlot) {
    AddDirty(EquipSlotTool::GetInventoryType(equipSlot));
}

bool InventoryData::IsDirty(InventoryType type) {
    return InRange(type, dirtyCount.size()) && dirtyCount[ToInt(type)] > 0;
}

bool InventoryData::IsDirty(int32_t equipSlot) {
    return IsDirty(EquipSlotTool::GetInventoryType(equipSlot));
}

bool InventoryData::IsDirtyInventory() {
    using enum InventoryType;
    // Only the kinds listed here make the inventory count as changed, so a new type has to be
    // added to be noticed.
    constexpr std::array kKinds{None,    Accessory, Figure, GoldCard,  Trophy,   Equipment,
                                Costume, Skin,      Slate,  Mercenary, Conjurant};
    return std::ranges::any_of(kKinds, [](InventoryType type) { return IsDirty(type); });
}
