#pragma once

#include "engine/Prelude.h"

/// The two requests of the patterns: raising one a level, and combining pieces. One of them at a time: neither sends
/// while IsBusy(), and then it gives false, and `answered` never hears of it. Each stores its reply, with or without a
/// window.
namespace PatternRequests {

bool IsBusy();

/// Raises `pattern` to the level of `nextPatternID`. `answered` hears whether it was a success.
bool Send_LevelUp(int32_t pattern, uint32_t nextPatternID, Callback<bool> answered);
/// Combines `counts[i]` pieces of the point `points[i]` (0 for no entry) into one of the fifth kind, at a table's
/// rate. The reply's points are stored whatever its code, since a lost roll takes the pieces too; `answered` hears
/// the code: above 0 for a roll won, 0 for one lost, and below 0 for a refusal.
bool Send_Combine(const std::array<int32_t, 4>& points, const std::array<int32_t, 4>& counts,
                  Callback<int32_t> answered);

} // namespace PatternRequests
