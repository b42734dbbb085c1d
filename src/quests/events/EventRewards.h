#pragma once

#include "inventory/rewards/Rewards.h"

/// What the boards' replies have in common: the prize of a reply as one reward entry, and the reward popups.
namespace EventRewards {

/// The item prize if there is one, else the point prize; null for neither.
Shared<Zelqor::Packet::_REWARD_ITEM> Prize(int32_t itemID, int32_t itemCount, int32_t pointID, int32_t pointCount);
/// The ordinary reward popup, or the long one for more than 16 entries.
void Show(const Rewards::List& rewards);
/// The one prize of a reply in the ordinary popup, if there is one. A point prize also redraws the hub's points.
void ShowPrize(int32_t itemID, int32_t itemCount, int32_t pointID, int32_t pointCount);

} // namespace EventRewards
