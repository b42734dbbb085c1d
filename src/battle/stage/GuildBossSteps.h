#pragma once

#include <cstdint>
#include <vector>

/// The steps into which the damage dealt to the guild's boss is divided.
namespace GuildBossSteps {

struct Progress {
    /// -1 when the table has no steps.
    int32_t step = -1;
    /// How far into the step, 0 to 1.
    float rate = 0;
};

/// 0, and then the damage that completes each step.
std::vector<double> Thresholds();
Progress ProgressOf(double damage);

} // namespace GuildBossSteps
