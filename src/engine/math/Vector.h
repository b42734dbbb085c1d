/*
 * Gives two- and three-axis float vectors their arithmetic, and the products, blends and limits
 * built on it. Both types are small values that start at zero, and the free functions are
 * overloaded on them under the same names as the scalar helpers, so the argument type picks the
 * version. `==` is exact, while Approximately and Normalized work with kVectorEpsilon. What is
 * constexpr here needs no square root; longer functions are only declared.
 */
#pragma once

#include "engine/math/Scalar.h"

#include <string>
#include <string_view>

/// Lengths up to this count as zero.
constexpr float kVectorEpsilon = 1e-5f;

// It turns into a Vec3 only when asked, by the explicit constructor there.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Not explicit, so functions can return a plain `{x, y}`.
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    static constexpr Vec2 Zero() { return {}; }
    static constexpr Vec2 One() { return {1, 1}; }
    static constexpr Vec2 Right() { return {1, 0}; }
    static constexpr Vec2 Up() { return {0, 1}; }

    /// Axis 0 is x and axis 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    // Any index but 0 reads y. This overload serves const vectors and gives a copy of the value,
    // so nothing can be written through it.
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    // Enough for comparing lengths without a root, as long as the limit is squared too.
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }

    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        // Short vectors skip the division and give exactly zero, so a caller may test the result
        // with `==` to learn that there was no direction.
        return length > kVectorEpsilon ? *this / length : Vec2();
    }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Axis by axis, which is a scaling and not a dot product: (2, 3) * (4, 5) is (8, 15).
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // The compound operators go through the plain ones, so a change to the arithmetic is made in
    // one place.
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
    // Lets the factor stand on the left as well.
    friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }

    /// Exact; see `Approximately` for computed values.
    constexpr bool operator==(const Vec2&) const = default;
};

/// The world is left-handed: x is right, y is up and z is forward.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a flat vector never gains a z unasked. The flat functions in Vector.cpp
    // spell the conversion out and rely on z being 0.
    constexpr explicit Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    static constexpr Vec3 Zero() { return {}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Back() { return {0, 0, -1}; }

    constexpr Vec2 Xy() const { return {x, y}; }
    // The result holds z in its y: (1, 2, 3) gives (1, 3).
    constexpr Vec2 Xz() const { return {x, z}; }
    // Gives a changed copy; this vector keeps its own y.
    constexpr Vec3 WithY(float height) const { return {x, height, z}; }

    // Gives a reference, so loops over the axes can write through it, as SmoothDamp does. Any
    // index but 0 and 1 means z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }

    /// Zero for a vector too short to have a direction.
    Vec3 Normalized() const {
        const float length = Length();
        // Gives exactly zero for a short vector; Quat's builders compare with `Vec3()` and depend
        // on that.
        return length > kVectorEpsilon ? *this / length : Vec3();
    }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    // Axis by axis too; see Dot and Cross for the products of geometry.
    constexpr Vec3 operator*(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec3& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vec3 operator*(float factor, Vec3 vector) { return vector * factor; }

    /// Exact; see `Approximately` for computed values.
    constexpr bool operator==(const Vec3&) const = default;
};

// Zero for vectors at a right angle, negative when they point more than 90 degrees apart.
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

// The tolerance is a fixed distance, unlike the relative one for scalars. Near 1000 neighbouring
// floats are about 6e-5 apart, more than the tolerance, so there only identical components pass.
constexpr bool Approximately(Vec2 a, Vec2 b) {
    return (a - b).SqrLength() < kVectorEpsilon * kVectorEpsilon;
}

// A `t` outside 0..1 goes on along the line: 2 lands as far beyond `to` as `from` lies before it.
constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Each axis is chosen by itself, so the result may be neither input: (1, 5) and (3, 2) give (1,
// 2). Rect finds its corners this way.
constexpr Vec2 Min(Vec2 a, Vec2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}

constexpr Vec2 Max(Vec2 a, Vec2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

constexpr bool Approximately(Vec3 a, Vec3 b) {
    return (a - b).SqrLength() < kVectorEpsilon * kVectorEpsilon;
}

constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}

constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

// Swapping the arguments flips the result, and parallel ones give zero. Up crossed with forward is
// right, the order that Quat::LookRotation uses.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
// Lands exactly on `target` once it is within `maxStep`, so repeated steps do not swing around it.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec2 ClampLength(Vec2 vector, float maxLength);
// Only shortens; a vector within the limit comes back unchanged.
Vec3 ClampLength(Vec3 vector, float maxLength);

/// In degrees, 0..180; 0 if either vector is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);

/// Positive when the turn is counter-clockwise.
float SignedAngle(Vec2 from, Vec2 to);

/// Positive when `Quat::AngleAxis` about `axis` turns that way.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Only the direction of `onto` counts, not its length; if it is zero, so is the result.
Vec3 Project(Vec3 vector, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
// `velocity` is read and rewritten at every step, so each moving value needs its own, kept between
// calls.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Reads "x y" or "x y z", with spaces or commas between. A single number stands for every axis.
bool FromText(std::string_view text, Vec2& value);
// `value` is written only when the text can be read.
bool FromText(std::string_view text, Vec3& value);
std::string ToText(const Vec2& value);
std::string ToText(const Vec3& value);
