/*
 * Turns the heads of a tab into the list of keys that a window shows, and steps through that list.
 * The keys are a snapshot: a change to a record appears only after a rebuild, and stepping
 * consults the keys alone, never the nodes. A collection tab yields one key per visible item, an
 * owned-only tab one per record.
 */
#include "flow/state/inventory/ItemPackTab.h"

#include "flow/state/GameData.h"
#include "protocol/state/player/ItemData.h"
#include "tables/rows/items/ItemRows.h"

using namespace Zelqor;

namespace {

// With keys A, B, C, stepping on from B gives C, and from C gives (0, 0), as there is no wrapping
// round. A start that is not in the list also gives (0, 0). Reverse iterators make the same code
// step backwards.
template <class Iterator>
InvenKey KeyBeyond(Iterator begin, Iterator end, InvenKey start, const ItemPackTab::Condition& condition) {
    Iterator key = std::find(begin, end, start);
    if (key != end)
        key = std::find_if(key + 1, end, [&](InvenKey other) { return !condition || condition(other); });
    return key == end ? InvenKey() : *key;
}

Shared<ItemNode> FindOwned(const std::vector<Shared<ItemNode>>& heads, auto matches) {
    for (const Shared<ItemNode>& head : heads)
        if (head->itemData && matches(*head->itemData))
            return head;
    return {};
}

} // namespace

int32_t ItemPackTab::EquipItemType() const {
    return list.empty() ? 0 : list.front()->tbl->dwEquipItemType;
}

void ItemPackTab::UpdateInvenKey() {
    invenKeys.clear();
    if (bCollection)
        ListCollection();
    else
        ListOwned();
}

void ItemPackTab::ListCollection() {
    // Owning an item of a grade that is still locked reveals that grade.
    int32_t shownGrade = GameData::GetItemActiveGrade(EquipItemType()).first;
    // Taken before owned items raise the grade, so owning a high item reveals grades up to its own
    // but does not switch to showing everything.
    const bool showsAll = shownGrade >= Enum::ITEMGRADE_MIRACLE;
    for (const Shared<ItemNode>& head : list)
        if (head->itemData && head->tbl->dwGradeMain >= Enum::ITEMGRADE_BLUEGREEN)
            shownGrade = std::max(shownGrade, head->tbl->dwGradeMain);

    // If the active grade is 3 and an owned item that counts has grade 5, all items of grades 4
    // and 5 appear too. Slot 0 is used whether or not the item is owned.
    for (const Shared<ItemNode>& head : list)
        if (showsAll || head->tbl->dwGradeMain <= shownGrade)
            invenKeys.emplace_back(head->tbl->dwID, 0);
}

void ItemPackTab::ListOwned() {
    const ItemNode::Action addKey = [&](const Shared<ItemNode>& node) {
        if (node->itemData)
            invenKeys.push_back(node->itemData->InvenKey());
    };
    // A head with a record of its own gives just that key; its chain is walked only when the head
    // has none.
    for (const Shared<ItemNode>& head : list) {
        if (head->itemData)
            addKey(head);
        else
            head->GetNext(addKey);
    }
}

// Reads the records directly without touching the nodes. Null entries, item id 0 and used-up
// stacks are left out.
void ItemPackTab::UpdateInvenKey(const SharedList<Shared<Struct::_ITEM_DATA>>& itemDatas) {
    invenKeys.clear();
    invenKeys.reserve(itemDatas.size());
    for (const auto& item : itemDatas)
        if (item && item->nItemID != 0 && item->nCount != 0)
            invenKeys.push_back(item->InvenKey());
}

// Heads are shared, so this also takes the records from any merged tab that lists them, while that
// tab's keys stay until it is rebuilt. Pieces chained behind the heads are not touched.
void ItemPackTab::ClearItemData() {
    for (const Shared<ItemNode>& head : list)
        head->itemData = nullptr;
    invenKeys.clear();
}

Shared<ItemNode> ItemPackTab::FindSlotID(int32_t slotID) const {
    return FindOwned(list, [&](const Struct::_ITEM_DATA& item) { return item.nSlotID == slotID; });
}

Shared<ItemNode> ItemPackTab::Find(InvenKey invenKey) const {
    return FindOwned(list, [&](const Struct::_ITEM_DATA& item) { return item.InvenKey() == invenKey; });
}

InvenKey ItemPackTab::Next(InvenKey curKey, const Condition& condition) const {
    return KeyBeyond(invenKeys.begin(), invenKeys.end(), curKey, condition);
}

InvenKey ItemPackTab::Pre(InvenKey curKey, const Condition& condition) const {
    return KeyBeyond(invenKeys.rbegin(), invenKeys.rend(), curKey, condition);
}
