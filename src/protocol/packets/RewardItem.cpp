/*
 * Fills a reward from an item record; the special flag, star grade and cost keep their values.
 */
#include "protocol/packets/RewardItem.h"

#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

void _REWARD_ITEM::Copy(const Struct::_ITEM_DATA& item) {
    nItemID = item.nItemID;
    nCount = item.nCount;
    nSlotID = item.nSlotID;
    nExpansionLevel = item.nExpansionLevel;
}

} // namespace Zelqor::Packet
