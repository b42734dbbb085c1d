#pragma once

#include "engine/base/events/Hook.h"

#include <cstdint>

/// What changes to the player's records mean to the features.
namespace RecordHooks {

/// For the tally of rewards. The change may be a loss, and is not stored yet.
inline Hook<void(int32_t pointType, int64_t change)> pointGained{"pointGained"};
/// Materials from the mine changed points that the HUD shows.
inline Hook<void()> minePointsChanged{"minePointsChanged"};

} // namespace RecordHooks
