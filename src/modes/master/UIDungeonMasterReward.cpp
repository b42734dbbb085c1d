/*
 * Lists the rank rewards of a party's team rule, one row per bracket. OnOpen rebuilds the rows on
 * each call by copying a template, and each copy looks up its own rank and fall rewards by ID.
 */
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

/// The first two (item, count) pairs of a reward row into the two slots; a pair that the row lacks is (0, 0).
void ShowPairs(const _TABLE_RAID2_REWARD& reward, const std::vector<Ref<ItemSlotThin>>& slots) {
    // Bounded by both the pair count and the slots bound in the layout, so a row with one slot
    // shows just the first pair.
    for (size_t i = 0; i < slots.size() && i < 2; ++i) {
        const auto index = static_cast<int32_t>(i);
        slots[i]->SetTable(reward.dwItemID.At(index), reward.dwValue.At(index));
    }
}

} // namespace

void DungeonMasterRewardItem::SetTableRank(uint32_t rewardIDRank, uint32_t rewardIDFall) {
    auto& rewards = TableManager::instance().mTableRaid2Reward;
    if (const auto rank = rewards.Find(rewardIDRank)) {
        // The two values are the bracket's ends: 4 and 4 print a single place, 4 and 10 a range.
        const int32_t first = rank->dwRank.At(0);
        const int32_t last = rank->dwRank.At(1);
        txtRank->SetText(first == last ? Localize("UI_Rangking7", first)
                                       : Localize("UI_GuildRankingReward_RangePlace", first, last));
        ShowPairs(*rank, rewardRank);
    }
    // An ID of 0 means the bracket has no fall reward, so its slots are hidden.
    if (rewardIDFall == 0) {
        for (const Ref<ItemSlotThin>& slot : rewardFall)
            slot->Object()->SetActive(false);
    } else if (const auto fall = rewards.Find(rewardIDFall)) {
        ShowPairs(*fall, rewardFall);
    }
}

// Without a team rule the panel is not even shown.
void UIDungeonMasterReward::OnOpen(const Shared<_TABLE_RAID2_TEAMCREATE>& tblTeam, int32_t /*memberCount*/) {
    if (!tblTeam)
        return;
    Object()->SetActive(true);
    // The template stays off, so each copy has to be switched on below.
    baseDungeonMasterRewardItem->Object()->SetActive(false);
    const Ref<SceneObject> content = scrollRect->Content()->Object();
    GameUtils::DestroyActiveChild(content, 0);
    for (int32_t i = 0; i < tblTeam->dwRankReward.Count(); ++i) {
        const Ref<DungeonMasterRewardItem> row = Instantiate(baseDungeonMasterRewardItem, content);
        row->Object()->SetActive(true);
        // Rank and fall rewards are paired by position, and the rank column sets the number of
        // rows.
        row->SetTableRank(tblTeam->dwRankReward[i], tblTeam->dwFallReward.At(i));
    }
}

void UIDungeonMasterReward::OnClose() {
    Object()->SetActive(false);
}
