#pragma once

#include "inventory/rewards/Rewards.h"
#include "ui/lists/StepCellView.h"
#include "ui/panels/InterBase.h"

class StepScroller;

/// A row of the long reward list.
class RewardItemCellView : public StepCellView {
public:
    /// Copies the template's one slot until there is one for each column.
    void Init();
    /// Null hides the column.
    Ref<ItemSlot> SetData(const Shared<Zelqor::Packet::_REWARD_ITEM>& rewardItem, int32_t column);
    /// Centres the slots that show.
    void RepositionWidth();

private:
    std::vector<Ref<ItemSlot>> rows;
    int32_t spacing = 0;

    REFLECT(RewardItemCellView, StepCellView, FIELDS(rows, spacing));
};

/// Shows any number of rewards, such as those of a hundred boxes.
class InterReward2 : public InterBase {
public:
    /// Sorts the list in place.
    void OpenReward(const Rewards::List& rewards);
    /// Without title or sparks.
    void OpenDev(const Rewards::List& rewards);

    /// Runs once, when the popup is next hidden.
    Callback<> onCancel;

private:
    void OnCreate() override;
    void OnDisable() override;
    void ShowList(const Rewards::List& rewards, bool festive);
    void DrawColumn(const Ref<StepCellView>& cell, int32_t row, int32_t column, int32_t index) const;

    Ref<Text> textTitle;
    Ref<StepScroller> stepScroller;
    /// Lies over a list that is too short to scroll, so that a tap anywhere closes it.
    Ref<SceneObject> frontClose;
    Rewards::List rewardList = Rewards::List::Make();
    /// While the first rows are drawn; those that are scrolled to later don't sparkle.
    bool startFX = false;

    REFLECT(InterReward2, InterBase, FIELDS(textTitle, stepScroller), OPTIONAL_FIELDS(frontClose));
};
