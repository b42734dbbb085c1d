#pragma once

#include "engine/time/Loop.h"
#include "engine/time/Time.h"

/// Puts the loop on virtual time from a fixed date, at 50 frames a second: one fixed step to a frame.
inline void UseVirtualTime(DateTime start = DateTime(2026, 1, 15, 12)) {
    Time::SetClock(Clock::Virtual(start));
    Loop::SetTargetFrameRate(50);
}

inline void StepFrames(int count = 1) {
    for (int i = 0; i < count; ++i)
        Loop::Step();
}

inline void StepSeconds(double seconds) {
    for (const double end = Time::Unscaled() + seconds - 1e-4; Time::Unscaled() < end;)
        Loop::Step();
}

/// Steps until the condition holds, for at most `seconds` of the loop's time. Gives whether it came true.
bool StepUntil(const auto& condition, double seconds = 60) {
    for (const double end = Time::Unscaled() + seconds; !condition(); Loop::Step())
        if (Time::Unscaled() > end)
            return false;
    return true;
}
