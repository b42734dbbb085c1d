#pragma once

#include "engine/widgets/layout/LayoutTypes.h"
#include "inventory/rewards/Rewards.h"
#include "protocol/enums/AccountEnums.h"
#include "ui/lists/ClonePool.h"
#include "ui/panels/InterBase.h"

class Grid;
class ScrollView;
class Text;

/// Shows what the player has just been given. InterReward2 is for long lists.
///
///     if (const auto popup = UGUIManager::GetUI<InterReward>())
///         popup->OpenReward(eUI_NONE, reply.RewardItem);
class InterReward : public InterBase {
public:
    /// Opens it empty.
    void OnOpen() override;
    /// Sorts the list in place. `nGapSecond` is how long the player was away, for `eUI_OFFLINE`.
    void OpenReward(Zelqor::Enum::eUI eUI, const Rewards::List& rewardList, int32_t nGapSecond = 0);
    /// Without a title.
    void OpenDev(const Rewards::List& rewardList);
    void OpenRecruitReward(const Shared<Zelqor::Struct::_SOLDIER_DATA>& soldierData);

    // These go after the opening, which resets both.
    void SetTitle(std::string_view title);
    void SetMessage(std::string_view message);

private:
    void OnCreate() override;
    void ShowRewards(const Rewards::List& rewardList);
    void FitGrid(int32_t count);
    static void AddItemData(ItemSlot& slot, const Shared<Zelqor::Packet::_REWARD_ITEM>& rewardItem);

    Ref<Text> textTime;
    Ref<Text> textTitle;
    Ref<Text> textMessage;
    Ref<ScrollView> scrollRect;
    Ref<Grid> grid;
    Ref<ItemSlot> baseItem;
    /// The template's, which a long list does without.
    Insets padding;
    ClonePool<ItemSlot> caches;

    REFLECT(InterReward, InterBase, FIELDS(scrollRect, grid, baseItem),
            OPTIONAL_FIELDS(textTime, textTitle, textMessage));
};
