#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, takes crossed limits: the lower one is tested first.
template <class T>
    requires std::is_arithmetic_v<T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in 0..1; 0 if they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Drops the fraction. Values out of range stop at the type's limits and NaN gives 0, where a plain cast is undefined.
template <std::integral Int, std::floating_point Real>
constexpr Int SaturatingCast(Real value) {
    using Limits = std::numeric_limits<Int>;
    if (__builtin_isnan(value))
        return 0;
    if (value >= static_cast<Real>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<Real>(Limits::min()))
        return Limits::min();
    return static_cast<Int>(value);
}

constexpr int TruncateToInt(double value) {
    return SaturatingCast<int>(value);
}

constexpr std::int64_t TruncateToInt64(double value) {
    return SaturatingCast<std::int64_t>(value);
}

inline int FloorToInt(double value) {
    return SaturatingCast<int>(std::floor(value));
}

inline int CeilToInt(double value) {
    return SaturatingCast<int>(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return SaturatingCast<int>(std::nearbyint(value));
}

/// Equal but for the rounding of a few float operations.
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxStep);

/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);

/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);

/// The shortest turn between two angles in degrees, in -180..180.
float DeltaAngle(float from, float to);

float LerpAngle(float from, float to, float t);

/// One step of a critically damped spring that arrives in about `smoothTime`. The caller keeps `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
