#include "quests/events/EventRewards.h"

#include "battle/hud/InterInGame.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/rewards/InterReward2.h"
#include "protocol/packets/RewardItem.h"
#include "tables/TableHelper.h"

namespace EventRewards {

namespace {

/// The most that the ordinary popup shows.
constexpr size_t kShortList = 16;

} // namespace

Shared<Zelqor::Packet::_REWARD_ITEM> Prize(int32_t itemID, int32_t itemCount, int32_t pointID, int32_t pointCount) {
    auto reward = MakeShared<Zelqor::Packet::_REWARD_ITEM>();
    if (itemID > 0) {
        reward->nItemID = itemID;
        reward->nCount = itemCount;
    } else if (pointID > 0) {
        // The popup draws items by their id: a point as the item that stands for it, not as the item whose id the
        // point's number happens to be.
        reward->nItemID = TableHelper::PointItem(pointID);
        reward->nCount = pointCount;
    } else {
        return nullptr;
    }
    return reward;
}

void Show(const Rewards::List& rewards) {
    if (rewards.size() > kShortList) {
        if (const auto popup = UGUIManager::GetUI<InterReward2>())
            popup->OpenReward(rewards);
    } else if (const auto popup = UGUIManager::GetUI<InterReward>()) {
        popup->OpenReward(Zelqor::Enum::eUI_NONE, rewards, 0);
    }
}

void ShowPrize(int32_t itemID, int32_t itemCount, int32_t pointID, int32_t pointCount) {
    const auto prize = Prize(itemID, itemCount, pointID, pointCount);
    if (!prize)
        return;
    Show({prize});
    if (itemID <= 0)
        InterInGame::RefreshPoints();
}

} // namespace EventRewards
