/*
 * Keeps a running tally of gains in a static list, so that battles can add to it without the
 * window being open. The window draws it on opening and after a clear; adding alone redraws
 * nothing.
 */
#include "inventory/rewards/InterRewardRecord.h"

#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/RewardItem.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(InterRewardRecord);

void InterRewardRecord::AddCount(int32_t itemID, int64_t count) {
    if (itemID == 0 || count <= 0)
        return;
    // New items go to the end, which keeps the order of first gain.
    auto gain = std::ranges::find(dicCount, itemID, &Gain::itemID);
    if (gain == dicCount.end())
        gain = dicCount.insert(gain, {itemID});
    // Stops at the largest value instead of overflowing: with room for 5 more, a gain of 10 adds
    // 5. The check above keeps the stored count from being negative, which this subtraction needs.
    gain->count += std::min(count, std::numeric_limits<int64_t>::max() - gain->count);

    const Shared<ItemNode> node = InventoryData::FindItemNode({itemID, 0});
    // A gained pack also has its tab's badge checked again.
    if (node && Zelqor::Extensions_Struct::IsPackItem(node->tbl->dwItemType))
        InterInventory::BadgeAllCheck(node->tbl->TabType());
}

void InterRewardRecord::AddCount(const Rewards::List& rewardUtems) {
    for (const auto& reward : rewardUtems)
        if (reward)
            AddCount(reward->nItemID, reward->nCount);
}

void InterRewardRecord::AddPoint(int32_t type, int64_t count) {
    // A type that maps to item 0 is dropped by AddCount.
    AddCount(TableHelper::PointItem(type), count);
}

void InterRewardRecord::OnOpen() {
    InterBase::OnOpen();
    Controls::SetActive(baseItem, false);
    UpdateItemData();
}

void InterRewardRecord::UpdateItemData() {
    slots.Fill(baseItem, dicCount, [](ItemSlot& slot, const Gain& gain) {
        slot.Object()->SetName(FormatValue(gain.itemID));
        slot.SetTableCount(gain.itemID, gain.count);
    });
    Controls::SetActive(textNoHave, dicCount.empty());
}

void InterRewardRecord::OnClear() {
    dicCount.clear();
    UpdateItemData();
}
