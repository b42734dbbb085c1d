#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <memory>

/// Where all time comes from. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made; never goes back.
    virtual double Elapsed() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual TimeSpan ZoneOffset() const = 0;
    virtual void Sleep(double seconds) = 0;

    static std::unique_ptr<Clock> Real();
    /// Starts at the real date and moves only by Sleep(), which returns at once unless PendingWork is held.
    static std::unique_ptr<Clock> Virtual();
    /// The same from a fixed date, in UTC. For tests.
    static std::unique_ptr<Clock> Virtual(DateTime start);
};

namespace Time {

constexpr float kFixedStep = 0.02f;

/// Call it before the first frame. The default is the real clock.
void SetClock(std::unique_ptr<Clock> clock);

/// The length of the last frame; inside a fixed step both give the step's length.
float Delta();
float UnscaledDelta();
/// Seconds at the start of this frame or fixed step.
double Scaled();
double Unscaled();
float Scale();
void SetScale(float scale);
int64_t FrameCount();

// Straight from the clock, on any thread.
double Real();
DateTime LocalNow();
DateTime UtcNow();

/// Blocks the main thread.
void Sleep(double seconds);

} // namespace Time
