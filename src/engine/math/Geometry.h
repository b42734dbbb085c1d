#pragma once

#include "engine/math/Mat4.h"

#include <array>
#include <optional>

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward();

    constexpr Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points for which `Dot(normal, point) + offset` is 0.
struct Plane {
    Vec3 normal = Vec3::Up();
    float offset = 0;

    static Plane Through(Vec3 point, Vec3 normal);

    /// Positive on the side that the normal points to.
    constexpr float DistanceTo(Vec3 point) const { return Dot(normal, point) + offset; }

    /// How far along the ray it meets the plane; nothing if it runs parallel or away.
    std::optional<float> Cast(const Ray& ray) const;
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static constexpr Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vec3 Extents() const { return size / 2; }
    constexpr Vec3 Min() const { return center - Extents(); }
    constexpr Vec3 Max() const { return center + Extents(); }
    constexpr Vec3 ClosestPoint(Vec3 point) const { return ::Max(Min(), ::Min(Max(), point)); }
    constexpr bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    constexpr Bounds Union(const Bounds& other) const {
        return FromCorners(::Min(Min(), other.Min()), ::Max(Max(), other.Max()));
    }

    bool Intersects(const Bounds& other) const;

    /// The smallest box that holds this one after the transform.
    Bounds Transformed(const Mat4& transform) const;

    /// How far along the ray it enters the box; 0 if it starts inside.
    std::optional<float> Cast(const Ray& ray) const;
};

/// What a camera sees.
struct Frustum {
    /// Left, right, bottom, top, near and far, with the normals pointing inwards.
    std::array<Plane, 6> planes;

    static Frustum FromMatrix(const Mat4& worldToClip);

    bool Contains(Vec3 point) const { return Intersects({point, {}}); }

    /// May also be true for a box just outside a corner.
    bool Intersects(const Bounds& bounds) const;
};
