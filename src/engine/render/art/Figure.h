#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/art/Grid.h"
#include "engine/text/Fonts.h"

#include <array>
#include <memory>
#include <optional>

/// The form of one layer of a sprite, known by how far any point is from its edge.
class Figure {
public:
    using Contour = std::vector<Vec2>;
    using Pointer = std::shared_ptr<const Figure>;

    /// The radii run clockwise from the top left. With `cut`, the corners are straight instead of round.
    static Pointer Box(const Rect& box, std::array<float, 4> radii, bool cut);
    static Pointer Ellipse(const Rect& box);
    /// The area inside the contours; one within another is a hole.
    static Pointer Area(const std::vector<Contour>& contours);
    /// A pen with a round tip drawn along the contours.
    static Pointer Line(const std::vector<Contour>& contours, float width);
    /// A row of glyphs. With `fitInk` what they draw is made to fill the box; otherwise an em is the box's height.
    static Pointer Lettering(std::vector<ShapedGlyph> glyphs, const Rect& box, bool fitInk);

    virtual ~Figure() = default;

    const Rect& Bounds() const { return bounds; }

    /// For a figure that has to be rasterised before it can be asked anything: the one to ask at `scale` pixels a
    /// unit, exact up to `depth` units from the edge. Null for the others.
    virtual std::unique_ptr<const Figure> PreparedFor(float /*scale*/, float /*depth*/) const { return nullptr; }

    /// Negative inside.
    virtual float Distance(Vec2 point) const = 0;
    /// The opaque colour of a figure that brings its own.
    virtual std::optional<Color> ColorAt(Vec2) const { return std::nullopt; }

protected:
    explicit Figure(const Rect& bounds) : bounds(bounds) {}

    Rect bounds;
};
