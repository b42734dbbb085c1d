/*
 * Compares, steps, wraps and smooths single floats. PingPong and the angle functions all wrap
 * through Repeat.
 */
#include "engine/math/Scalar.h"

#include <algorithm>

bool Approximately(float a, float b) {
    constexpr float kRelative = 1e-6f;
    constexpr float kSmallest = 8 * std::numeric_limits<float>::min();
    // The tolerance grows with the larger value; the fixed floor lets two zeros pass the strict
    // comparison.
    return std::abs(b - a) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kSmallest);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upwards: -30 with length 360 gives 330.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    constexpr float kShortestTime = 1e-4f;
    const float stiffness = 2 / std::max(smoothTime, kShortestTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float push = (velocity + stiffness * offset) * deltaTime;
    const float remaining = (offset + push) * decay;
    // A changed sign means the step passed the target, so it stops there.
    if (remaining * offset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * push) * decay;
    return target + remaining;
}
