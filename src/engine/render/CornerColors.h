#pragma once

#include "engine/math/Color.h"

/// A four-corner gradient. A plain colour converts to one.
struct CornerColors {
    Color topLeft, topRight, bottomLeft, bottomRight;

    CornerColors() : CornerColors(Color{1, 1, 1, 1}) {}
    CornerColors(const Color& all) : CornerColors(all, all, all, all) {}
    CornerColors(const Color& topLeft, const Color& topRight, const Color& bottomLeft, const Color& bottomRight)
        : topLeft(topLeft), topRight(topRight), bottomLeft(bottomLeft), bottomRight(bottomRight) {}

    static CornerColors Vertical(const Color& top, const Color& bottom) { return {top, top, bottom, bottom}; }
    static CornerColors Horizontal(const Color& left, const Color& right) { return {left, right, left, right}; }

    /// The colour at (x, y), where (0, 0) is the bottom-left corner and (1, 1) the top-right one.
    Color At(float x, float y) const;
    CornerColors operator*(const Color& tint) const;
    bool operator==(const CornerColors&) const = default;
};
