/*
 * Merges the player's registrations into a collection row, finds owned items for the open slots
 * and condenses the result into one sort number. Registration flags come first, because both the
 * completeness check and the candidate search read them. All of this is written into the row
 * itself, so it holds only until the player's data changes.
 */
#include "tables/rows/items/LootRows.h"

#include "flow/state/inventory/InventoryData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "tables/TableHelper.h"

namespace {

constexpr int32_t kSlotCount = 5;

// The terms of a collection's sort value.
constexpr int32_t kDefaultPriority = 10;
// Ids below 100,000 only break ties between equal priorities, and priorities below 100 stay under
// the 10,000,000 of the next term.
constexpr int64_t kPriorityWeight = 100'000;
constexpr uint64_t kFillable = 10'000'000;
constexpr uint64_t kNotFillable = 20'000'000;
constexpr uint64_t kBegun = 100'000'000;
constexpr uint64_t kUntouched = 200'000'000;
constexpr uint64_t kComplete = 300'000'000;

// A cost of 0 accepts any cost, but the enchant level must match exactly, so 0 there demands an
// unenchanted item.
bool Fits(const _TABLE_ITEM_COLLECTION::CollectionInfo& slot, const ItemNode& node) {
    const auto& item = node.itemData;
    return item && (slot.dwCost == 0 || slot.dwCost == item->nCost) && slot.dwUpgrade == item->nEnchant &&
           !node.IsEquip() && !node.IsLock();
}

} // namespace

std::string _TABLE_ITEM_COLLECTION::CollComment() const {
    return TableHelper::GetLocalization(szCollComment);
}

void _TABLE_ITEM_COLLECTION::UpdateData(const Shared<Zelqor::Struct::_COLLECTION_DATA>& collectionData,
                                        bool bUpdateCandidate) {
    if (maxCount == 0)
        maxCount = static_cast<int32_t>(std::ranges::count_if(Coll, &CollectionInfo::dwItemID));

    registCount = 0;
    // Without a record nothing is registered, whatever an earlier record said.
    for (CollectionInfo& slot : Coll)
        slot.regist = false;
    for (int32_t i = 0; collectionData && i < std::min(kSlotCount, Coll.Count()); ++i) {
        Coll[i].regist = collectionData->GetRegist(i);
        registCount += Coll[i].regist;
    }

    // Priority 3 and id 42 give 300,042; fillable and begun raise that to 110,300,042.
    sortValue = static_cast<uint64_t>((dwPriority != 0 ? dwPriority : kDefaultPriority) * kPriorityWeight + dwID);
    if (Active()) {
        sortValue += kComplete;
        return;
    }
    // Without this refresh, the fillable term rests on the candidates of an earlier call.
    if (bUpdateCandidate)
        UpdateCandidate();
    sortValue += std::ranges::any_of(Coll, &CollectionInfo::isCandidate) ? kFillable : kNotFillable;
    sortValue += registCount > 0 ? kBegun : kUntouched;
}

void _TABLE_ITEM_COLLECTION::UpdateCandidate() {
    for (CollectionInfo& slot : Coll) {
        slot.candidate.clear();
        if (slot.dwItemID == 0 || slot.regist)
            continue;
        InventoryData::GetItemNodeNext(slot.dwItemID, [&slot](const Shared<ItemNode>& node) {
            if (Fits(slot, *node))
                slot.candidate.push_back(node->itemData->nSlotID);
        });
    }
}
