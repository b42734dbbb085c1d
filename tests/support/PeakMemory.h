#pragma once

#include <fstream>

/// Makes Device::PeakMemoryBytes() start again from what the process holds now, so that it tells the peak of what
/// follows.
inline void ForgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
