/*
 * Keeps lists of items in step with new data and rewards. An entry is looked up by its slot id, or
 * by its item id when the slot id is 0; the three-argument `Find()` holds that rule for rewards,
 * list copies and comparisons. Whole items are written through the single-item `Copy()` and
 * entries leave through `RemoveEntry()`, and both also tell `InventoryData`. `AddItemData()`
 * changes the list alone.
 */
#include "flow/state/inventory/InventoryData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/utilities/Search.h"

namespace Zelqor::Extensions_Struct {

using namespace Struct;
using Packet::_REWARD_ITEM;

namespace {

auto HasItemID(int32_t itemID) {
    return Having(&_ITEM_DATA::nItemID, itemID);
}

auto HasSlotID(int32_t slotID) {
    return Having(&_ITEM_DATA::nSlotID, slotID);
}

Item AppendEntry(ItemList& list, int32_t itemID, int32_t slotID) {
    const Item entry = MakeShared<_ITEM_DATA>();
    entry->nItemID = itemID;
    entry->nSlotID = slotID;
    list.Add(entry);
    return entry;
}

// Reuses the first entry with slot id 0 when a slot is given, or with item id 0 when none is, and
// appends if there is none. Only the ids are rewritten; the count is left to the caller.
Item TakeVacantEntry(ItemList& list, int32_t itemID, int32_t slotID) {
    const Item entry = slotID != 0 ? FindSlotID(list, 0) : Find(list, 0);
    if (!entry)
        return AppendEntry(list, itemID, slotID);
    entry->nItemID = itemID;
    entry->nSlotID = slotID;
    return entry;
}

void RemoveEntry(const ItemList& list, int32_t index) {
    // The key is read from the entry, so this has to come before the entry leaves the list.
    InventoryData::Remove(list[index]->InvenKey());
    list.RemoveAt(index);
}

void RemoveLast(const ItemList& list, auto matches) {
    for (int32_t i = list.Count() - 1; i >= 0; --i)
        if (matches(list[i]))
            return RemoveEntry(list, i);
}

} // namespace

Item Find(const ItemList& orig, int32_t itemID) {
    return orig.Find(HasItemID(itemID));
}

Item FindSlotID(const ItemList& orig, int32_t slotID) {
    return orig.Find(HasSlotID(slotID));
}

Item Find(const ItemList& orig, int32_t itemID, int32_t slotID) {
    return slotID != 0 ? FindSlotID(orig, slotID) : Find(orig, itemID);
}

// Unlike the three-argument `Find()`, a slot id that is not in the list falls back to the item id.
Item FindInArray(const ItemList& orig, int32_t itemID, int32_t slotID) {
    const Item piece = slotID != 0 ? FindSlotID(orig, slotID) : nullptr;
    return piece ? piece : Find(orig, itemID);
}

bool ContainsItemID(const ItemList& orig, int32_t itemID) {
    return static_cast<bool>(Find(orig, itemID));
}

void Safety(const ItemList& orig) {
    for (Item& item : orig) {
        // The loop variable is a reference, so the new item replaces the null in the list itself.
        if (!item)
            item = MakeShared<_ITEM_DATA>();
        item->Safety();
    }
}

// Depends on the order of the items and wraps on overflow. One item with hash 10 and an `addHash`
// of 5 give 31 * 37 + 10 = 1157, then 1157 * 41 + 5 = 47442.
int32_t GetHash(const ItemList& orig, int32_t addHash) {
    int32_t hash = 31;
    for (const Item& item : orig) {
        // With an incomplete item the result comes from the address of the list's storage; the
        // hash so far and `addHash` are dropped.
        if (!item || !item->RandomAbility || !item->SpecialAbility)
            return static_cast<int32_t>(std::hash<const void*>()(orig.begin()));
        hash = WrappingAdd(WrappingMul(hash, 37), item->GetHashCode());
    }
    return WrappingAdd(WrappingMul(hash, 41), addHash);
}

void UpdateItemData(ItemList& orig, const Item& newData, const ItemChange& callback) {
    if (!newData || newData->nItemID <= 0)
        return;
    int32_t index = orig.FindIndex([&](const Item& item) { return item && item->InvenKey() == newData->InvenKey(); });
    if (index < 0) {
        index = orig.Count();
        // A new item gets an entry with just its ids, so that the callback and the copy below
        // serve new and known items alike.
        AppendEntry(orig, newData->nItemID, newData->nSlotID);
    } else if (Equals2(newData, orig[index])) {
        return;
    }
    const Item entry = orig[index];
    // Called before the copy, while `entry` still holds the old values to set against `newData`.
    callback(index, entry, newData);
    Copy(entry, newData);
}

void UpdateItemData(ItemList& orig, const ItemList& newData, const ItemChange& callback) {
    for (const Item& item : newData)
        UpdateItemData(orig, item, callback);
}

void UpdateItemDataCount(ItemList& orig, const Shared<_REWARD_ITEM>& reward) {
    if (!reward)
        return;
    Item entry = Find(orig, reward->nItemID, reward->nSlotID);
    if (!entry)
        entry = TakeVacantEntry(orig, reward->nItemID, reward->nSlotID);
    // The reward's count replaces the held one: 5 held and a reward of 3 leave 3.
    entry->nCount = reward->nCount;
    InventoryData::UpdateItemData(entry);
}

void UpdateItemDataCount(ItemList& orig, const ListOf<_REWARD_ITEM>& rewards) {
    for (const auto& reward : rewards)
        UpdateItemDataCount(orig, reward);
}

void AddItemData(ItemList& orig, const Shared<_REWARD_ITEM>& reward) {
    if (!reward)
        return;
    Item entry = Find(orig, reward->nItemID, reward->nSlotID);
    if (!entry)
        entry = AppendEntry(orig, reward->nItemID, reward->nSlotID);
    // Here the reward's count is added instead: 5 held and a reward of 3 give 8.
    entry->nCount = WrappingAdd(entry->nCount, reward->nCount);
}

void AddItemData(ItemList& orig, const ListOf<_REWARD_ITEM>& rewards) {
    for (const auto& reward : rewards)
        AddItemData(orig, reward);
}

void Copy(ItemList& orig, const ItemList& source) {
    for (const Item& item : source) {
        if (!IsValid(item))
            continue;
        const Item entry = Find(orig, item->nItemID, item->nSlotID);
        Copy(entry ? entry : AppendEntry(orig, item->nItemID, item->nSlotID), item);
    }
    // Runs backwards, since each removal moves the later entries down and a forward loop would
    // skip one.
    for (int32_t i = orig.Count() - 1; i >= 0; --i)
        if (IsValid(orig[i]) && !FindInArray(source, orig[i]->nItemID, orig[i]->nSlotID))
            RemoveEntry(orig, i);
}

void RemoveSlotID(const ItemList& orig, int32_t slotID) {
    RemoveLast(orig, HasSlotID(slotID));
}

void RemoveItemID(const ItemList& orig, int32_t itemID) {
    RemoveLast(orig, HasItemID(itemID));
}

void RemoveZeroCount(const ItemList& orig) {
    RemoveLast(orig, Having(&_ITEM_DATA::nCount, 0));
}

// Reports differences by item id: 5 before and 8 now give 3, and an entry of 4 that is gone gives
// -4. An entry that `old` lacks is reported even when its count is 0.
void CompareTo(const ItemList& orig, const ItemList& old, const Callback<int32_t, int64_t>& callback) {
    for (const Item& item : orig) {
        if (!IsValid(item))
            continue;
        const Item before = Find(old, item->nItemID, item->nSlotID);
        if (!before || before->nCount != item->nCount)
            callback(item->nItemID, WrappingSub(item->nCount, before ? before->nCount : 0));
    }
    for (const Item& before : old)
        if (IsValid(before) && !Find(orig, before->nItemID, before->nSlotID))
            callback(before->nItemID, WrappingSub<int64_t>(0, before->nCount));
}

} // namespace Zelqor::Extensions_Struct
