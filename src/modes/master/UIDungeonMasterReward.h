#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/RowsFwd.h"
#include "ui/panels/IClose.h"

class ItemSlotThin;
class ScrollView;
class Text;

/// One rank bracket of the contest: its ranks, what they win and what the fallen get.
class DungeonMasterRewardItem : public Component {
public:
    void SetTableRank(uint32_t rewardIDRank, uint32_t rewardIDFall);

private:
    Ref<Text> txtRank;
    std::vector<Ref<ItemSlotThin>> rewardRank;
    std::vector<Ref<ItemSlotThin>> rewardFall;

    REFLECT(DungeonMasterRewardItem, Component, FIELDS(txtRank, rewardRank, rewardFall));
};

/// The rank rewards of the party's team rule.
class UIDungeonMasterReward : public Component, public IClose {
public:
    void OnOpen(const Shared<_TABLE_RAID2_TEAMCREATE>& tblTeam, int32_t memberCount);
    void OnClose() override;

private:
    Ref<ScrollView> scrollRect;
    Ref<DungeonMasterRewardItem> baseDungeonMasterRewardItem;

    REFLECT(UIDungeonMasterReward, Component, FIELDS(scrollRect, baseDungeonMasterRewardItem), OPERATIONS(OnClose));
};
