#pragma once

#include "protocol/packets/RewardItem.h"

/// Rewards as a push carries them, from item ids and counts.
inline auto Gains(std::initializer_list<std::pair<int32_t, int64_t>> counts) {
    SharedList<Shared<Zelqor::Packet::_REWARD_ITEM>> rewards;
    for (const auto& [itemID, count] : counts) {
        rewards.Add(MakeShared<Zelqor::Packet::_REWARD_ITEM>());
        rewards.back()->nItemID = itemID;
        rewards.back()->nCount = count;
    }
    return rewards;
}
