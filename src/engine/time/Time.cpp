/*
 * Holds the game's time, which moves once a frame, apart from the clock it is measured with.
 * BeginFrame() sets the frame's length and totals, then NextFixedStep() is called until it gives
 * false. During a fixed step, Delta() and Scaled() answer for the step instead of the frame.
 */
#include "engine/time/Time.h"

#include "engine/time/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/// Game time skips the rest of a longer frame, which also bounds the fixed steps that have to catch up.
constexpr double kLongestFrame = 1.0 / 3;
// Steps are multiplied out in double, as the rounding error of the float constant would grow with
// their number.
constexpr double kExactFixedStep = 0.02;

struct State {
    std::optional<double> frameStart;
    int64_t frame = 0;
    int64_t fixedSteps = 0;
    bool inFixedStep = false;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double scaled = 0;
    double unscaled = 0;
} state;

// Never freed: other threads may ask the time until the very end.
std::unique_ptr<Clock>& TheClock() {
    static auto* clock = new std::unique_ptr<Clock>(Clock::Real());
    return *clock;
}

/// Makes a frame's length independent of how long the clock has run.
double WholeTicks(double seconds) {
    return std::round(seconds * TimeSpan::kTicksPerSecond) / TimeSpan::kTicksPerSecond;
}

} // namespace

void FrameClock::BeginFrame(double interval) {
    // The first frame has no predecessor, so it begins without sleeping and counts as `interval`
    // long.
    if (state.frameStart)
        Time::Sleep(*state.frameStart + interval - Time::Real());
    const double now = Time::Real();
    const double length = WholeTicks(state.frameStart ? now - *state.frameStart : interval);
    // The cap comes before the scale: a frame of 0.5 s at scale 2 advances scaled time by about
    // 0.667 s, and unscaled time by 0.5 s.
    const double scaledLength = std::min(length, kLongestFrame) * state.scale;
    state.frameStart = now;
    ++state.frame;
    state.unscaledDelta = static_cast<float>(length);
    state.delta = static_cast<float>(scaledLength);
    state.unscaled += length;
    state.scaled += scaledLength;
}

bool FrameClock::NextFixedStep() {
    // With scaled time at 0.05 and no steps taken, those for 0.02 and 0.04 run; the one for 0.06
    // must wait. That last, false result also ends the fixed-step view of time.
    state.inFixedStep = Reached(state.scaled, static_cast<double>(state.fixedSteps + 1) * kExactFixedStep);
    state.fixedSteps += state.inFixedStep;
    return state.inFixedStep;
}

bool FrameClock::Reached(double now, double due) {
    constexpr double kTolerance = 1e-4;
    return now + kTolerance >= due;
}

namespace Time {

void SetClock(std::unique_ptr<Clock> clock) {
    TheClock() = std::move(clock);
    // A start taken from the old clock cannot be compared with the new one's readings.
    state.frameStart.reset();
}

float Delta() {
    return state.inFixedStep ? kFixedStep : state.delta;
}

float UnscaledDelta() {
    return state.inFixedStep ? kFixedStep : state.unscaledDelta;
}

double Scaled() {
    return state.inFixedStep ? static_cast<double>(state.fixedSteps) * kExactFixedStep : state.scaled;
}

double Unscaled() {
    return state.unscaled;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    constexpr float kFastest = 100;
    state.scale = scale > 0 ? std::min(scale, kFastest) : 0;
}

int64_t FrameCount() {
    return state.frame;
}

double Real() {
    return TheClock()->Elapsed();
}

DateTime LocalNow() {
    return UtcNow() + TheClock()->ZoneOffset();
}

DateTime UtcNow() {
    return TheClock()->UtcNow();
}

void Sleep(double seconds) {
    if (seconds > 0)
        TheClock()->Sleep(seconds);
}

} // namespace Time
