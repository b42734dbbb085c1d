#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class ItemSlot;

/// What the reward popups have in common.
namespace Rewards {

using List = SharedList<Shared<Zelqor::Packet::_REWARD_ITEM>>;

/// Special rewards first, then currencies, then items by grade. Null entries are dropped.
void Sort(const List& rewards);
/// The item with its count, the details of a card and the mark of a special reward.
void Draw(ItemSlot& slot, const Zelqor::Packet::_REWARD_ITEM& reward);

} // namespace Rewards
