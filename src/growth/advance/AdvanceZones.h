#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

/// The trials of advancement: zones from 7001 on, each of which wins a rank, challenged one after another.
namespace AdvanceZones {

inline constexpr uint32_t kFirstZone = 7001;

/// What a trial's card offers.
enum class Challenge {
    kOpen,   ///< The next trial, and the field is cleared far enough.
    kClosed, ///< Not yet: an earlier trial first, or more of the field.
    kCleared,
};

/// The last trial cleared, 0 for none.
int32_t Progress();
/// The trial that may be challenged next.
uint32_t NextZone(int32_t progress);
/// The rank that the trial wins, or none.
Shared<_TABLE_ITEM> RewardItem(const _TABLE_ZONE& zone);
/// The card to bring into view in `season`: that of the next trial, kept within the season's cards.
int32_t ScrollIndex(int32_t firstSeasonCards, int32_t secondSeasonCards, int32_t season, int32_t progress);
Challenge StateOf(uint32_t zoneID, int32_t condition, int32_t progress, int32_t maxZone);

} // namespace AdvanceZones
