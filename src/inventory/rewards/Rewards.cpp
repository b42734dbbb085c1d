/*
 * Puts reward lists in order and paints single rewards into slots, for the popups to share.
 */
#include "inventory/rewards/Rewards.h"

#include "engine/base/StableSort.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/RewardItem.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

using Zelqor::Packet::_REWARD_ITEM;

void Rewards::Sort(const List& rewards) {
    // Empty entries go first, so the comparison meets none. The caller's own list gets shorter.
    rewards.RemoveIf([](const Shared<_REWARD_ITEM>& reward) { return !reward; });
    StableSort(rewards, [](const auto& x, const auto& y) { return Zelqor::Extensions_Packet::CompareTo(x, y) < 0; });
}

void Rewards::Draw(ItemSlot& slot, const _REWARD_ITEM& reward) {
    slot.Object()->SetName(FormatValue(reward.nItemID));
    // Comes before the card checks, which read the slot's table row.
    slot.SetTableCount(reward.nItemID, reward.nCount);
    slot.UpdateOptions(reward.nExpansionLevel);
    Controls::SetActive(slot.goIsSomething, reward.nSpecialFlag == 1);
    // Without a row the kind of card is unknown, so neither the stars nor the cost are drawn.
    if (!slot.tbl)
        return;
    if (Zelqor::EquipSlotTool::IsGuardianCard(slot.tbl->dwEquipItemType))
        slot.UpdateGuardianCard(reward.nItemID, slot.tbl->dwGradeMain, reward.nStarGradeLevel, reward.nCost);
    else if (Zelqor::EquipSlotTool::IsGoldCard(slot.tbl->dwEquipItemType))
        slot.UpdateCost(reward.nCost);
}
