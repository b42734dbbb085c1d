/*
 * Works out where the player stands in the trials and what each card shows. Progress gives the
 * last cleared zone, and the other functions take that number as an argument, with 0 meaning none,
 * so they must treat 0 apart from real zone ids.
 */
#include "growth/advance/AdvanceZones.h"

#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"

namespace AdvanceZones {

namespace {

/// Progress counts from here: the trial before the first.
constexpr int32_t kBeforeFirst = static_cast<int32_t>(kFirstZone) - 1;

} // namespace

int32_t Progress() {
    const auto& player = GameData::Inst()->UserData();
    return player ? Zelqor::Extensions_Struct::GetDungeonIndex(player, Zelqor::Enum::ZONETYPE_PROMOTE_DUNGEON) : 0;
}

uint32_t NextZone(int32_t progress) {
    return progress == 0 ? kFirstZone : static_cast<uint32_t>(progress) + 1;
}

// Only the first entry of the reward is looked at.
Shared<_TABLE_ITEM> RewardItem(const _TABLE_ZONE& zone) {
    const auto reward = TableManager::instance().mTableZoneReward.Find(zone.dwClearReward);
    if (!reward || reward->dwReward.empty())
        return nullptr;
    return TableManager::instance().mTableItem.Find(reward->dwReward.At(0).ItemId);
}

int32_t ScrollIndex(int32_t firstSeasonCards, int32_t secondSeasonCards, int32_t season, int32_t progress) {
    // Card 0 is zone 7001, so progress 7003 gives 3, the card of 7004. With 10 cards in the first
    // season, progress 7012 gives 12, which is card 2 in season 1 and is held at card 9 in the
    // other. A season without cards gives 0.
    int32_t index = progress == 0 ? 0 : progress - kBeforeFirst;
    if (season == 1)
        return Clamp(index - firstSeasonCards, 0, std::max(secondSeasonCards - 1, 0));
    return std::max(std::min(index, firstSeasonCards - 1), 0);
}

Challenge StateOf(uint32_t zoneID, int32_t condition, int32_t progress, int32_t maxZone) {
    // No progress counts as 7000, so that zone 7001 is not taken for cleared.
    const int64_t reached = progress == 0 ? kBeforeFirst : progress;
    if (int64_t{zoneID} <= reached)
        return Challenge::kCleared;
    return zoneID == NextZone(progress) && maxZone >= condition ? Challenge::kOpen : Challenge::kClosed;
}

} // namespace AdvanceZones
