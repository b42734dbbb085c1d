#pragma once

#include "growth/steps/GrowthSteps.h"

/// The requests of the level and gold tabs. Each stores its reply, with or without a window, and then tells `answered`
/// whether it was a success. None sends while IsBusy(): then it gives false, and `answered` never hears of it.
namespace GrowthRequests {

/// Whether one of them awaits its reply.
bool IsBusy();

bool Send_GrowthLevelup(const GrowthStep& step, int32_t count, Callback<bool> answered);
/// Takes the step back to level 0, for diamonds, and refunds its stat points.
bool Send_GrowthReset(const GrowthStep& step, Callback<bool> answered);
/// `track` is a LevelTrack::Type.
bool Send_PlayerLevelup(int32_t track, int32_t count, Callback<bool> answered);

} // namespace GrowthRequests
