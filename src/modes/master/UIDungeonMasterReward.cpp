#include "modes/master/UIDungeonMasterReward.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "inventory/slots/ItemSlotThin.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ContestRows.h"

DEFINE_TYPE(DungeonMasterRewardItem);
DEFINE_TYPE(UIDungeonMasterReward);

namespace {

/// The first two (item, count) pairs of a reward row into the two slots; a short row leaves the rest hidden.
void ShowPairs(const _TABLE_RAID2_REWARD& reward, const std::vector<Ref<ItemSlotThin>>& slots) {
    for (size_t i = 0; i < slots.size() && i < 2; ++i) {
        const auto index = static_cast<int32_t>(i);
        const bool present = reward.dwItemID.Has(index) && reward.dwValue.Has(index) && reward.dwItemID[index] != 0;
        slots[i]->Object()->SetActive(present);
        if (present)
            slots[i]->SetTable(reward.dwItemID[index], reward.dwValue[index]);
    }
}

} // namespace

void DungeonMasterRewardItem::SetTableRank(uint32_t rewardIDRank, uint32_t rewardIDFall) {
    auto& rewards = TableManager::instance().mTableRaid2Reward;
    if (const auto rank = rewards.Find(rewardIDRank)) {
        const int32_t first = rank->dwRank.At(0);
        const int32_t last = rank->dwRank.At(1);
        txtRank->SetText(first == last ? Localize("UI_Rangking7", first)
                                       : Localize("UI_GuildRankingReward_RangePlace", first, last));
        ShowPairs(*rank, rewardRank);
    }
    const auto fall = rewardIDFall != 0 ? rewards.Find(rewardIDFall) : nullptr;
    if (fall) {
        ShowPairs(*fall, rewardFall);
    } else {
        // No fall reward, or one that the table does not have: none is shown.
        for (const Ref<ItemSlotThin>& slot : rewardFall)
            slot->Object()->SetActive(false);
    }
}

void UIDungeonMasterReward::OnOpen(const Shared<_TABLE_RAID2_TEAMCREATE>& tblTeam, int32_t /*memberCount*/) {
    if (!tblTeam)
        return;
    Object()->SetActive(true);
    baseDungeonMasterRewardItem->Object()->SetActive(false);
    const Ref<SceneObject> content = scrollRect->Content()->Object();
    GameUtils::DestroyActiveChild(content, 0);
    for (int32_t i = 0; i < tblTeam->dwRankReward.Count(); ++i) {
        const Ref<DungeonMasterRewardItem> row = Instantiate(baseDungeonMasterRewardItem, content);
        row->Object()->SetActive(true);
        row->SetTableRank(tblTeam->dwRankReward[i], tblTeam->dwFallReward.At(i));
    }
}

void UIDungeonMasterReward::OnClose() {
    Object()->SetActive(false);
}
