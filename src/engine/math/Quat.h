#pragma once

#include "engine/math/Vector.h"

/// A rotation. All angles are in degrees; a positive turn about y takes +z towards +x.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quat Identity() { return {}; }

    /// Turns about z, then x, then y.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);

    /// Points +z along `forward`. The identity if `forward` is zero.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

    /// The shortest turn that takes one direction to the other.
    static Quat FromToRotation(Vec3 from, Vec3 to);

    /// Each angle is in 0..360, 360 excluded.
    Vec3 EulerAngles() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    /// The rotation that applies `first` and then this one.
    constexpr Quat operator*(Quat first) const {
        return {w * first.x + x * first.w + y * first.z - z * first.y,
                w * first.y + y * first.w + z * first.x - x * first.z,
                w * first.z + z * first.w + x * first.y - y * first.x,
                w * first.w - x * first.x - y * first.y - z * first.z};
    }

    constexpr Vec3 operator*(Vec3 vector) const {
        const Vec3 axis(x, y, z);
        const Vec3 twice = Cross(axis, vector) * 2;
        return vector + twice * w + Cross(axis, twice);
    }

    constexpr Quat& operator*=(Quat first) { return *this = *this * first; }
    constexpr bool operator==(const Quat&) const = default;
};

float Angle(Quat a, Quat b);

/// Both blends take the short way round and clamp `t`. `Lerp` is cheaper but not even in speed.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Written as Euler angles.
bool FromText(std::string_view text, Quat& value);
std::string ToText(const Quat& value);
