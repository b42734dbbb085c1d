#pragma once

#include "engine/math/Quat.h"

/// A transform of column vectors, the identity by default. Stored column by column, as shaders take it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);
    static Mat4 Translate(Vec3 offset) { return Trs(offset, {}, Vec3::One()); }
    static Mat4 Scale(Vec3 scale) { return Trs({}, {}, scale); }

    /// Both projections look along +z and map the view to -1..1 on every axis.
    static Mat4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    constexpr float At(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vec3 Column(int column) const { return {At(0, column), At(1, column), At(2, column)}; }
    constexpr Vec3 Position() const { return Column(3); }

    /// All zeros if there is none, as with a scale of 0.
    Mat4 Inverse() const;

    constexpr Vec3 TransformVector(Vec3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr Vec3 TransformPoint(Vec3 point) const { return TransformVector(point) + Position(); }

    /// `TransformPoint` with the perspective division.
    Vec3 ProjectPoint(Vec3 point) const;

    /// The transform that applies `first` and then this one.
    Mat4 operator*(const Mat4& first) const;
    constexpr bool operator==(const Mat4&) const = default;
};
