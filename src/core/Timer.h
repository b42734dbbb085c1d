#pragma once

#include "engine/time/Time.h"

#include <cstdint>

/// A millisecond clock for budgets and time-outs. It wraps to 0 after 31 bits, so take differences with Elapsed().
namespace Timer {

constexpr uint32_t TickToSeconds = 1000;
constexpr uint32_t kTickMask = 0x7FFFFFFF;

inline uint32_t TickCount() {
    return static_cast<uint64_t>(Time::Real() * TickToSeconds) & kTickMask;
}

/// The milliseconds from one reading to a later one.
inline uint32_t Elapsed(uint32_t since, uint32_t now = TickCount()) {
    return (now - since) & kTickMask;
}

} // namespace Timer
