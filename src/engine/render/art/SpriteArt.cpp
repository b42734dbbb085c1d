/*
 * Paints the layers of a sprite into a bitmap, and holds the affine arithmetic that places them.
 * SpriteArt::Paint makes a canvas of floating-point colours, lets a LayerPainter blend each layer
 * onto it in order, and then rounds the canvas to bytes. A LayerPainter measures the signed
 * distance of its pixels once, and edges, outlines, strokes, shadows and bevels all read that
 * grid. Rows can be painted side by side because shading only reads shared state and each row
 * writes its own pixels.
 */
#include "engine/render/art/SpriteArt.h"

#include "engine/render/art/Figure.h"
#include "engine/render/art/Grid.h"

#include <algorithm>
#include <array>

Affine Affine::Between(const Rect& from, const Rect& to) {
    const Vec2 scale{to.width / from.width, to.height / from.height};
    // Takes one corner exactly to the other: from x 2 to 6 onto 0 to 8, the scale is 2 and the
    // shift 0 - 2 * 2 = -4.
    return {{scale.x, 0}, {0, scale.y}, to.Min() - from.Min() * scale};
}

Affine Affine::ScaleAbout(Vec2 center, Vec2 scale) {
    return {{scale.x, 0}, {0, scale.y}, center - center * scale};
}

Affine Affine::RotateAbout(Vec2 center, float degrees) {
    const float cos = std::cos(degrees * kDegToRad);
    const float sin = std::sin(degrees * kDegToRad);
    Affine turn{{cos, sin}, {-sin, cos}};
    // The turn has no shift yet, so Apply only rotates, and the difference then holds the centre
    // in place. With y pointing down, positive degrees turn clockwise.
    turn.shift = center - turn.Apply(center);
    return turn;
}

Rect Affine::Bounds(const Rect& rect) const {
    // After a turn any corner can be the outermost, so all four are needed.
    const Vec2 corners[] = {Apply(rect.Min()), Apply(rect.Max()), Apply({rect.x, rect.YMax()}),
                            Apply({rect.XMax(), rect.y})};
    return Rect::Around(corners);
}

Affine Affine::Inverse() const {
    // Needs a determinant other than zero, so a placement must not flatten its figure to a line.
    // The shift is set afterwards, because the Apply below has to work with the axes alone.
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / Determinant(), Vec2(-yAxis.x, xAxis.x) / Determinant()};
    inverse.shift = -inverse.Apply(shift);
    return inverse;
}

Affine Affine::operator*(const Affine& first) const {
    // `first` acts first, then this one. Axes are directions, so the shift that Apply adds is
    // taken off again.
    return {Apply(first.xAxis) - shift, Apply(first.yAxis) - shift, Apply(first.shift)};
}

// Painting. A layer first learns how far each pixel lies from its figure's edge; smooth edges, strokes, bevels and
// shadows all follow from that. Colours are premultiplied from here on.
namespace {

// Up and to the left, as y grows downwards.
constexpr Vec2 kTowardsLight{-0.45f, -0.89f};
/// How far a blur carries, as a multiple of its size.
constexpr float kBlurReach = 1.5f;

Color Premultiplied(Color color) {
    return color.Shaded(color.a);
}

Color Over(Color top, Color bottom) {
    return top + bottom * (1 - top.a);
}

/// A brush made ready for many look-ups.
class Ramp {
public:
    // Angle 0 points up and 90 to the right. At 45 degrees the direction becomes (0.5, -0.5), so
    // the top right corner, (0.5, -0.5) from the middle, gets 0.5 + 0.5 = 1. The ramp keeps a
    // reference, so the brush must outlive it.
    explicit Ramp(const Brush& brush)
        : brush(brush), direction(std::sin(brush.angle * kDegToRad), -std::cos(brush.angle * kDegToRad)) {
        // So that the ends of a slanted gradient fall on the corners.
        direction /= std::abs(direction.x) + std::abs(direction.y);
        for (size_t i = 0; i < colors.size(); ++i)
            colors[i] = Mix(float(i) / kSteps);
    }

    /// `point` is in shares of the figure's bounds.
    Color At(Vec2 point) const { return colors[SaturatingCast<size_t>(Clamp01(Position(point)) * kSteps + 0.5f)]; }

private:
    static constexpr int kSteps = 511;

    // May leave the range from 0 to 1, which At clamps. A conic brush starts at its angle and runs
    // clockwise: with angle 90, a point to the right gets 0 and a point straight above 270 / 360 =
    // 0.75.
    float Position(Vec2 point) const {
        const Vec2 offset = point - brush.center;
        switch (brush.kind) {
        case Brush::Kind::Linear: return Dot(offset, direction) + 0.5f;
        case Brush::Kind::Radial: return offset.Length() / brush.radius;
        case Brush::Kind::Conic: return Repeat(std::atan2(offset.x, -offset.y) * kRadToDeg - brush.angle, 360) / 360;
        }
        return 0;
    }

    Color Mix(float position) const {
        // Stops must be in rising order, and there must be at least one. Before the first and
        // after the last stop, both sides are the same stop and the colour stays even. Two stops
        // at one position make a hard change. Mixing premultiplied colours keeps a transparent
        // stop from tinting its neighbour.
        const auto next = std::ranges::find_if(brush.stops, [=](const auto& stop) { return stop.position > position; });
        const Brush::Stop& after = next == brush.stops.end() ? brush.stops.back() : *next;
        const Brush::Stop& before = next == brush.stops.begin() ? *next : next[-1];
        return Lerp(Premultiplied(before.color), Premultiplied(after.color),
                    InverseLerp(before.position, after.position, position));
    }

    const Brush& brush;
    Vec2 direction;
    std::array<Color, kSteps + 1> colors;
};

/// From -1 to 1, and always the same for a cell.
float Hash(int x, int y) {
    // Going through uint32_t gives negative cells a defined pattern of bits, and the unsigned
    // product may wrap. The top 16 bits, 0 to 65535, are then spread over -1 to 1.
    uint64_t bits = (uint64_t(uint32_t(x)) << 32 | uint32_t(y)) * 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 32) * 0xD6E8FEB86659FD93;
    return float(bits >> 48) / 32767.5f - 1;
}

float Noise(Vec2 point) {
    // Blends the values of the four surrounding whole points. Neighbouring cells share their
    // corners, so the noise has no seams.
    const int x = FloorToInt(point.x);
    const int y = FloorToInt(point.y);
    const float across = point.x - float(x);
    return SmoothStep(SmoothStep(Hash(x, y), Hash(x + 1, y), across),
                      SmoothStep(Hash(x, y + 1), Hash(x + 1, y + 1), across), point.y - float(y));
}

float Mottle(Vec2 point) {
    // The weights add up to 1, so the sum stays between -1 and 1.
    return 0.57f * Noise(point) + 0.29f * Noise(point * 2.13f) + 0.14f * Noise(point * 4.37f);
}

/// How much of a pixel is covered whose centre is `distance` outside an edge that is `softness` pixels wide.
float Coverage(float distance, float softness = 1) {
    // A pixel centre on the edge is half covered. With softness 1, half a pixel inside gives 1 and
    // half a pixel outside gives 0; with softness 4 the same change takes two pixels either way.
    const float share = Clamp01(0.5f - distance / softness);
    return softness > 1 ? SmoothStep(0, 1, share) : share;
}

/// Makes room for `Grid::Sample` and for effects that look beyond the figure.
float Reach(const ArtLayer& layer) {
    // In units of the sprite, not pixels. Silhouette blurs with a deviation of half the shadow's
    // blur, so kBlurReach covers three deviations.
    float reach = 0;
    for (const auto* shadows : {&layer.shadows, &layer.innerShadows}) {
        for (const Shadow& shadow : *shadows)
            reach = std::max(reach, shadow.offset.Length() + shadow.blur * kBlurReach);
    }
    return reach + std::max(layer.grow, 0.0f) + layer.blur + (layer.outline ? layer.outline->width : 0);
}

// Paints one layer: construct it, then call Paint once. It keeps references to the layer and the
// canvas, so both must outlive it.
class LayerPainter {
public:
    LayerPainter(const ArtLayer& layer, const Affine& spriteToCanvas, Grid<Color>& canvas)
        : layer(layer), canvas(canvas), bounds(layer.figure->Bounds()) {
        const Affine toCanvas = spriteToCanvas * layer.placement;
        scale = toCanvas.Scale();
        toFigure = toCanvas.Inverse();
        // The soft edge reaches `blur` units to either side and is never narrower than a pixel: a
        // blur of 3 at scale 2 gives 12 pixels.
        softness = std::max(1.0f, 2 * layer.blur * scale);

        const float margin = Reach(layer) * scale + 2;
        const Rect whole{0, 0, float(canvas.width), float(canvas.height)};
        // Parts up to a margin outside the canvas are kept, because their shadows and blurs can
        // still reach into it. `left` and `top` may therefore be negative.
        const Rect area = toCanvas.Bounds(bounds).Expanded(margin).Intersection(whole.Expanded(margin));
        left = FloorToInt(area.x);
        top = FloorToInt(area.y);
        distances = Grid<float>(CeilToInt(area.XMax()) - left, CeilToInt(area.YMax()) - top);
    }

    void Paint() {
        if (distances.values.empty())
            return;
        // `figure` may point into `prepared`, which has to live until the rows are done. The order
        // of the next steps matters too: measuring needs the figure, and the effects need the
        // distances.
        const std::unique_ptr<const Figure> prepared = layer.figure->PreparedFor(scale, Depth());
        figure = prepared ? prepared.get() : layer.figure.get();
        MeasureDistances();
        PrepareEffects();

        // Only the overlap of grid and canvas is visited. With `left` at -5, x starts at 5, which
        // is column 0 of the canvas.
        ForRows(std::max(0, -top), std::min(distances.height, canvas.height - top), distances.width,
                [&](int firstRow, int endRow) {
                    for (int y = firstRow; y < endRow; ++y) {
                        for (int x = std::max(0, -left); x < std::min(distances.width, canvas.width - left); ++x)
                            Blend(Shade(x, y) * layer.opacity, canvas.At(left + x, top + y));
                    }
                });
    }

private:
    Vec2 FigurePoint(int x, int y) const { return toFigure.Apply({float(left + x) + 0.5f, float(top + y) + 0.5f}); }
    float OutlineWidth() const { return layer.outline ? layer.outline->width * scale : 0; }

    /// How far from the edge, either way, the distance matters.
    float Depth() const {
        return std::abs(layer.grow) + layer.hollow + layer.blur + layer.bevelWidth +
               (layer.outline ? layer.outline->width : 0) + (layer.stroke ? layer.stroke->width : 0);
    }

    void MeasureDistances() {
        ForRows(0, distances.height, distances.width, [&](int firstRow, int endRow) {
            for (int y = firstRow; y < endRow; ++y) {
                for (int x = 0; x < distances.width; ++x) {
                    // Subtracting moves the edge outwards by `grow`, or inwards if it is negative.
                    float distance = figure->Distance(FigurePoint(x, y)) - layer.grow;
                    if (layer.hollow > 0)
                        distance = std::abs(distance + layer.hollow / 2) - layer.hollow / 2;
                    distances.At(x, y) = distance * scale;
                }
            }
        });
    }

    // `spread` is in pixels and moves the edge outwards, while `blur` is in units and is scaled
    // here.
    Grid<float> Silhouette(float spread, float blur) const {
        Grid<float> silhouette = distances;
        for (float& value : silhouette.values)
            value = Coverage(value - spread);
        Blur(silhouette, blur * scale / 2);
        return silhouette;
    }

    void PrepareEffects() {
        // Shadows fall from the outer edge of the outline, and inner shadows begin at the inner
        // edge of the stroke. Both lists keep the order of the layer's own, since Shade and Body
        // pair them by index.
        for (const Shadow& shadow : layer.shadows)
            shadows.push_back(Silhouette(OutlineWidth(), shadow.blur));
        for (const Shadow& shadow : layer.innerShadows)
            innerShadows.push_back(Silhouette(layer.stroke ? -layer.stroke->width * scale : 0, shadow.blur));
        if (layer.fill)
            fill.emplace(*layer.fill);
        if (layer.stroke)
            stroke.emplace(layer.stroke->brush);
        if (layer.outline)
            outline.emplace(layer.outline->brush);
    }

    float Cast(const Grid<float>& silhouette, const Shadow& shadow, int x, int y) const {
        // Looking back by the offset moves the silhouette forwards. Sample repeats the grid's rim
        // beyond it, so the margin has to be wide enough for the shadow to have faded there.
        return silhouette.Sample(Vec2(float(x), float(y)) - shadow.offset * scale);
    }

    Color Shade(int x, int y) const {
        Color color = Color::Clear();
        for (size_t i = 0; i < shadows.size(); ++i) {
            // Later shadows cover earlier ones. A density above 1 makes the core solid: coverage
            // 0.6 at density 2 is clamped to 1.
            const Shadow& shadow = layer.shadows[i];
            color = Over(Premultiplied(shadow.color) * Clamp01(Cast(shadows[i], shadow, x, y) * shadow.density), color);
        }

        const float distance = distances.At(x, y);
        const float outer = Coverage(distance - OutlineWidth(), softness);
        if (outer <= 0)
            return color;
        const Vec2 point = FigurePoint(x, y);
        const Vec2 share{(point.x - bounds.x) / bounds.width, (point.y - bounds.y) / bounds.height};
        const float inner = Coverage(distance, softness);
        Color body = inner > 0 ? Body(x, y, point, share) * inner : Color::Clear();
        if (outline)
            body = body + outline->At(share) * (outer - inner);
        return Over(body, color);
    }

    Color Body(int x, int y, Vec2 point, Vec2 share) const {
        Color color = Material(point, share);
        for (size_t i = 0; i < innerShadows.size(); ++i) {
            const Shadow& shadow = layer.innerShadows[i];
            // An inner shadow lies where the shifted silhouette does not cover.
            const float amount = Clamp01((1 - Cast(innerShadows[i], shadow, x, y)) * shadow.density);
            color = Over(Premultiplied(shadow.color) * amount, color);
        }
        // The stroke lies inside the edge. With a width of 3 pixels, distance -1 gives Coverage(2)
        // = 0 and a full stroke, while -5 gives Coverage(-2) = 1 and none.
        if (stroke)
            color = Over(stroke->At(share) * (1 - Coverage(distances.At(x, y) + layer.stroke->width * scale)), color);
        return layer.bevelWidth > 0 ? Over(BevelLight(x, y), color) : color;
    }

    Color Material(Vec2 point, Vec2 share) const {
        const std::optional<Color> own = figure->ColorAt(point);
        // A fill multiplies, so white lets the brush through unchanged and a figure with its own
        // colours is tinted. With neither, the body is clear and only effects such as the stroke
        // show.
        Color color = own.value_or(fill ? Color::White() : Color::Clear());
        // 0 leaves only the gray, and values above 1 push the colours away from it.
        if (layer.saturation != 1) {
            const float gray = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
            color = Color{gray, gray, gray, color.a} * (1 - layer.saturation) + color * layer.saturation;
        }
        if (fill)
            color = color * fill->At(share);
        if (layer.grainStrength != 0)
            color = color.Shaded(1 + layer.grainStrength * Mottle(point / layer.grainSize));
        return color;
    }

    Color BevelLight(int x, int y) const {
        const float onSlope = 1 - Coverage(distances.At(x, y) + layer.bevelWidth * scale);
        if (onSlope <= 0)
            return Color::Clear();
        // The distance grows outwards, so this slope points away from the figure. A top edge has
        // (0, -1) after halving and gets 0.89 of the strength as white; a bottom edge gets the
        // same as black.
        const Vec2 slope{distances.Clamped(x + 1, y) - distances.Clamped(x - 1, y),
                         distances.Clamped(x, y + 1) - distances.Clamped(x, y - 1)};
        const float light = Clamp(Dot(slope / 2, kTowardsLight) * layer.bevelStrength, -1, 1) * onSlope;
        return light > 0 ? Color::White() * light : Color::Black() * -light;
    }

    void Blend(Color color, Color& target) const {
        switch (layer.blend) {
        case ArtLayer::Blend::Over: target = Over(color, target); break;
        case ArtLayer::Blend::Add: target = (target + color).WithAlpha(Over(color, target).a); break;
        // The two alphas add up to target.a, so the layer shows only where something has been
        // painted and leaves the canvas's alpha as it was.
        case ArtLayer::Blend::Inside: target = color * target.a + target * (1 - color.a); break;
        // Only the layer's alpha counts here, not its colour.
        case ArtLayer::Blend::Erase: target = target * (1 - color.a); break;
        }
    }

    const ArtLayer& layer;
    Grid<Color>& canvas;
    const Figure* figure = nullptr;
    Rect bounds;
    Affine toFigure;
    /// Pixels to a unit of the figure.
    float scale = 1;
    float softness = 1;

    /// Where the grids below lie on the canvas.
    int left = 0;
    int top = 0;
    Grid<float> distances;
    std::vector<Grid<float>> shadows;
    std::vector<Grid<float>> innerShadows;
    std::optional<Ramp> fill, stroke, outline;
};

/// The dither hides the bands of a dark gradient.
Pixel ToPixel(Color color, float dither) {
    const uint8_t alpha = SaturatingCast<uint8_t>(color.a * 255 + 0.5f);
    const auto channel = [&](float value) {
        // A premultiplied channel must not exceed alpha. The limit also keeps clear pixels at zero
        // whatever the dither adds.
        return std::min(alpha, SaturatingCast<uint8_t>(value * 255 + 0.5f + dither));
    };
    return {channel(color.r), channel(color.g), channel(color.b), alpha};
}

} // namespace

Bitmap SpriteArt::Paint(float scale) const {
    const Rect area = Rect{0, 0, size.x, size.y}.Expanded(bleed);
    // Rounding may change the proportions slightly, so the transform below maps the area onto the
    // real pixel size: 10.4 units at scale 1.5 are 15.6 and fill 16 pixels.
    Bitmap bitmap(std::max(1, RoundToInt(area.width * scale)), std::max(1, RoundToInt(area.height * scale)));
    Grid<Color> canvas(bitmap.width, bitmap.height, Color::Clear());
    const Affine toCanvas = Affine::Between(area, {0, 0, float(bitmap.width), float(bitmap.height)});
    for (const ArtLayer& layer : layers)
        LayerPainter(layer, toCanvas, canvas).Paint();

    // Slicing would stretch the dither into streaks.
    const float dither = border.IsEmpty() ? 0.45f : 0;
    // A dither of 0.45 stays below half a step, so a colour that falls exactly on a byte value is
    // not altered.
    ForRows(0, bitmap.height, bitmap.width, [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            for (int x = 0; x < bitmap.width; ++x)
                bitmap.At(x, y) = ToPixel(canvas.At(x, y), dither * Hash(x, y));
        }
    });
    return bitmap;
}

// The boxes are in units of the sprite, without scale or bleed. A turned layer gives the upright
// box around its turned bounds.
std::vector<Rect> SpriteArt::Writing() const {
    std::vector<Rect> boxes;
    for (const ArtLayer& layer : layers)
        if (layer.writing && layer.figure)
            boxes.push_back(layer.placement.Bounds(layer.figure->Bounds()));
    return boxes;
}
