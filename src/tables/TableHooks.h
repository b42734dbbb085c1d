#pragma once

#include "engine/Prelude.h"

/// What the table queries ask of the features.
namespace TableHooks {

/// The factor on a trophy's dungeon-master abilities, which is 1 for a trophy of the current season.
inline Hook<std::optional<float>(int32_t itemID)> dungeonMasterItemPenalty{"dungeonMasterItemPenalty"};

} // namespace TableHooks
