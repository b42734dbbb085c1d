#pragma once

#include "engine/Prelude.h"

/// What the emblem tab and its rows share: the ids that split emblems from blessings, and the player's points and
/// emblem.
namespace Emblems {

/// The first emblem, which needs no emblem before it.
inline constexpr uint32_t kFirstEmblem = 110001;
/// The first blessing, which needs no blessing before it.
inline constexpr uint32_t kFirstBless = 1110001;
/// Emblem ids lie below this, blessing ids above.
inline constexpr uint32_t kFirstBlessBlock = 1'000'000;
/// The enchant level at which a blessing is mastered and the next one opens.
inline constexpr int32_t kBlessMastered = 30;

/// The emblem points that the player holds.
int64_t Points();
/// The last emblem the player owns; 0 for none.
int32_t OwnedEmblem();
/// The emblem that comes after `owned`: the first one for a player who owns none yet (0).
uint32_t NextEmblem(int32_t owned);

} // namespace Emblems
