#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/sprites/Bitmap.h"
#include "engine/render/sprites/SpriteBorder.h"

#include <memory>
#include <optional>
#include <vector>

// A sprite as its atlas file describes it. Unlike everywhere else, y is down here, as in any drawing program.

class Figure;

/// A linear map and a shift.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 shift;

    /// Maps `from` onto `to`.
    static Affine Between(const Rect& from, const Rect& to);
    static Affine ScaleAbout(Vec2 center, Vec2 scale);
    /// Clockwise.
    static Affine RotateAbout(Vec2 center, float degrees);

    Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + shift; }
    Rect Bounds(const Rect& rect) const;
    /// The mean of how much it stretches lengths.
    float Scale() const { return std::sqrt(std::abs(Determinant())); }
    Affine Inverse() const;
    /// The map that applies `first` and then this one.
    Affine operator*(const Affine& first) const;

private:
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

/// A colour or a gradient.
struct Brush {
    enum class Kind { Linear, Radial, Conic };

    struct Stop {
        float position = 0;
        Color color;
    };

    Kind kind = Kind::Linear;
    /// The next two are in shares of the figure's bounds.
    Vec2 center{0.5f, 0.5f};
    float radius = 0.5f;
    /// Degrees clockwise from pointing up.
    float angle = 180;
    std::vector<Stop> stops;
};

struct Edging {
    float width = 0;
    Brush brush;
};

struct Shadow {
    Vec2 offset;
    float blur = 0;
    Color color;
    /// Above 1, the shadow stays dense for longer, which makes a glow.
    float density = 1;
};

struct ArtLayer {
    enum class Blend { Over, Add, Inside, Erase };

    std::shared_ptr<const Figure> figure;
    /// From the figure's space to the sprite's.
    Affine placement;
    /// Moves the figure's edge outwards.
    float grow = 0;
    /// When above 0, only a band this wide inside the edge is left.
    float hollow = 0;
    float blur = 0;

    std::optional<Brush> fill;
    std::optional<Edging> stroke;
    std::optional<Edging> outline;
    std::vector<Shadow> shadows;
    std::vector<Shadow> innerShadows;
    float bevelWidth = 0;
    /// Negative sinks the face.
    float bevelStrength = 0;
    float grainStrength = 0;
    float grainSize = 1;
    float saturation = 1;

    float opacity = 1;
    Blend blend = Blend::Over;
    /// It writes letters or numerals.
    bool writing = false;
};

struct SpriteArt {
    Vec2 size;
    SpriteBorder border;
    float bleed = 0;
    std::vector<ArtLayer> layers;

    /// Covers the size and the bleed around it.
    Bitmap Paint(float scale) const;
    /// The boxes of the layers that write, in the sprite's units.
    std::vector<Rect> Writing() const;
};
