#pragma once

#include <cstdint>
#include <vector>

/// The steps into which the damage dealt to the guild's boss is divided.
namespace GuildBossSteps {

struct Progress {
    /// -1 while the guild window's boss tab has not yet filled the list of steps, or the step table has none.
    int32_t step = -1;
    /// How far into the step, 0 to 1.
    float rate = 0;
};

/// 0, and then the damage that completes each step.
std::vector<double> Thresholds();
Progress ProgressOf(double damage);

} // namespace GuildBossSteps
