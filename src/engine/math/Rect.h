#pragma once

#include "engine/math/Vector.h"

#include <span>

/// An upright rectangle; (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    /// The bounds of one or more points.
    static constexpr Rect Around(std::span<const Vec2> points) {
        Vec2 min = points.front();
        Vec2 max = min;
        for (const Vec2 point : points) {
            min = ::Min(min, point);
            max = ::Max(max, point);
        }
        return FromCorners(min, max);
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {XMax(), YMax()}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return Min() + Size() / 2; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The lower edges are inside and the upper ones are not, so neighbours never share a point.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    /// Empty, and never of negative size, if the two are apart.
    constexpr Rect Intersection(const Rect& other) const {
        const Vec2 min = ::Max(Min(), other.Min());
        return FromCorners(min, ::Max(min, ::Min(Max(), other.Max())));
    }

    constexpr Rect Union(const Rect& other) const {
        return FromCorners(::Min(Min(), other.Min()), ::Max(Max(), other.Max()));
    }

    constexpr Rect Expanded(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// Written as "x y width height".
bool FromText(std::string_view text, Rect& value);
std::string ToText(const Rect& value);
