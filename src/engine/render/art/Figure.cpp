/*
 * Answers how far a point lies from the edge of a box, an ellipse, a set of contours or a row of
 * glyphs. The static methods of Figure hand out the classes below as shared pointers to const.
 * Boxes, ellipses and contours compute the distance directly, in the units of their bounds.
 * Lettering has to go through PreparedFor first, which draws the glyphs at the wanted scale and
 * returns a PictureFigure that looks distances and colours up in that picture.
 */
#include "engine/render/art/Figure.h"

#include <algorithm>

namespace {

Vec2 Abs(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

class BoxFigure : public Figure {
public:
    // Radii are limited to half the shorter side, so that neighbouring corners cannot overlap.
    BoxFigure(const Rect& box, std::array<float, 4> corners, bool cut) : Figure(box), radii(corners), cut(cut) {
        for (float& radius : radii)
            radius = Clamp(radius, 0, std::min(box.width, box.height) / 2);
    }

    float Distance(Vec2 point) const override {
        const Vec2 offset = point - bounds.Center();
        // y grows downwards, so a negative offset.y means the top half.
        const float radius = offset.y < 0 ? radii[offset.x < 0 ? 0 : 1] : radii[offset.x < 0 ? 3 : 2];
        // Signed distances beyond the nearest vertical and horizontal side. A cut runs through the
        // points `radius` away from the corner along both sides, such as (0, -radius), where the
        // sum with the radius is zero.
        const Vec2 outside = Abs(offset) - bounds.Size() / 2;
        if (cut)
            return std::max({outside.x, outside.y, (outside.x + outside.y + radius) / std::numbers::sqrt2_v<float>});
        // Measured from the centre of the corner's arc. With radius 2 and `outside` (1, 1) this is
        // (3, 3), so the distance is 4.24 - 2 = 2.24. Deep inside, both parts are negative, the
        // length is 0 and the larger part counts.
        const Vec2 fromCorner = outside + Vec2(radius, radius);
        return Max(fromCorner, {}).Length() + std::min(std::max(fromCorner.x, fromCorner.y), 0.0f) - radius;
    }

private:
    std::array<float, 4> radii;
    bool cut;
};

class EllipseFigure : public Figure {
public:
    explicit EllipseFigure(const Rect& box) : Figure(box) {}

    /// Exact for a circle, and close near the edge of any other.
    float Distance(Vec2 point) const override {
        // For a circle of radius 10 and a point 15 from its centre, the unit length is 1.5 and the
        // slope 0.15, which gives 1.5 * 0.5 / 0.15 = 5. At the centre the slope is zero, and half
        // the shorter side is used instead of dividing.
        const Vec2 inverseRadii{2 / bounds.width, 2 / bounds.height};
        const Vec2 unit = (point - bounds.Center()) * inverseRadii;
        const float slope = (unit * inverseRadii).Length();
        return slope > 0 ? unit.Length() * (unit.Length() - 1) / slope : -std::min(bounds.width, bounds.height) / 2;
    }
};

class ContourFigure : public Figure {
public:
    /// Without a pen width, the contours are closed and filled.
    ContourFigure(const std::vector<Contour>& contours, std::optional<float> penWidth)
        : Figure(Rect::Around(contours.front())), penWidth(penWidth) {
        for (const Contour& contour : contours) {
            bounds = bounds.Union(Rect::Around(contour));
            for (size_t i = 0; i + 1 < contour.size(); ++i)
                AddSegment(contour[i], contour[i + 1]);
            // A contour that already ends where it began gains nothing here, because AddSegment
            // drops a step without length.
            if (!penWidth)
                AddSegment(contour.back(), contour.front());
        }
        bounds = bounds.Expanded(penWidth.value_or(0) / 2);
    }

    float Distance(Vec2 point) const override {
        // No point of the contours can be farther away than this, so the result is finite even
        // without a single segment.
        float nearest = (bounds.Size() + Abs(point - bounds.Min())).SqrLength();
        bool inside = false;
        for (const Segment& segment : segments) {
            const Vec2 offset = point - segment.from;
            const float along = Clamp01(Dot(offset, segment.span) * segment.inverseSquaredLength);
            nearest = std::min(nearest, (offset - segment.span * along).SqrLength());
            // Even-odd rule: each segment that crosses the point's height on its right flips
            // `inside`. Using > for both ends counts a vertex that the contour passes through
            // once, and it means that span.y is not zero in the division.
            if ((segment.from.y > point.y) != (segment.endY > point.y) &&
                offset.x < segment.span.x * offset.y / segment.span.y)
                inside = !inside;
        }
        const float distance = std::sqrt(nearest);
        return penWidth ? distance - *penWidth / 2 : inside ? -distance : distance;
    }

private:
    struct Segment {
        Vec2 from;
        Vec2 span;
        // Kept as given, because from.y + span.y may round to another value than the start of the
        // next segment, and a crossing could then be missed or counted twice.
        float endY;
        float inverseSquaredLength;
    };

    void AddSegment(Vec2 from, Vec2 to) {
        // A segment without length would divide by zero.
        if (!Approximately(from, to))
            segments.push_back({from, to - from, to.y, 1 / (to - from).SqrLength()});
    }

    std::optional<float> penWidth;
    std::vector<Segment> segments;
};

/// A figure that is read from a picture.
class PictureFigure : public Figure {
public:
    /// `center` of the picture lies on the centre of the box, at `density` pixels a unit.
    PictureFigure(const Rect& box, Grid<Color> picture, Vec2 center, float density, bool colored)
        : Figure(box), picture(std::move(picture)), center(center), density(density), colored(colored) {
        // The parameter has been moved from by now, so the member is named through `this`.
        Grid<float> coverage(this->picture.width, this->picture.height);
        std::ranges::transform(this->picture.values, coverage.values.begin(), &Color::a);
        distances = DistancesFromCoverage(coverage);
    }

    float Distance(Vec2 point) const override { return distances.Sample(ToPicture(point)) / density; }

    std::optional<Color> ColorAt(Vec2 point) const override {
        if (!colored)
            return std::nullopt;
        // The picture is premultiplied. Dividing by alpha gives the opaque colour, so 0.2 at alpha
        // 0.4 becomes 0.5; the soft edge comes from Distance instead.
        const Color color = picture.Sample(ToPicture(point));
        return color.a > 0 ? color * (1 / color.a) : Color::Black();
    }

private:
    // Sample puts whole coordinates on pixel centres, hence the half pixel: a `center` of 5 in a
    // picture 10 wide becomes 4.5, midway between pixels 4 and 5.
    Vec2 ToPicture(Vec2 point) const { return (point - bounds.Center()) * density + center - Vec2(0.5f, 0.5f); }

    Grid<Color> picture;
    Grid<float> distances;
    Vec2 center;
    float density;
    bool colored;
};

// Needs at least one glyph, since PreparedFor reads the first one.
class LetteringFigure : public Figure {
public:
    LetteringFigure(std::vector<ShapedGlyph> glyphs, const Rect& box, bool fitInk)
        : Figure(box), glyphs(std::move(glyphs)), fitInk(fitInk) {}

    // Until it is prepared, no point counts as inside.
    float Distance(Vec2) const override { return kInfinity; }

    std::unique_ptr<const Figure> PreparedFor(float scale, float depth) const override {
        // The limits change how finely the glyphs are drawn but not their size, as the density
        // below follows emPixels.
        const float emPixels = Clamp(bounds.height * scale * kOversampling, 8, 1024);
        std::vector<std::pair<Bitmap, Rect>> images;
        float x = 0;
        for (const ShapedGlyph& glyph : glyphs) {
            GlyphImage image = Fonts::Rasterize({glyph.glyph, emPixels});
            // Offsets and advances are in ems. Rounding lets Add copy pixels without resampling.
            // This has to come before the bitmap is moved away, as it reads its size.
            const Rect place{std::round((x + glyph.offsetX) * emPixels) + float(image.left), float(-image.top),
                             float(image.bitmap.width), float(image.bitmap.height)};
            images.emplace_back(std::move(image.bitmap), place);
            x += glyph.advance;
        }
        Rect ink = images.front().second;
        for (const auto& [bitmap, place] : images)
            ink = ink.Union(place);

        // The density, in pixels a unit, at which the ink just fits. Without `fitInk` the em
        // decides unless the row is too wide: an em of 30 pixels in a box 100 by 20 gives 1.5, but
        // ink 240 pixels wide needs 2.4 and so shrinks to 100 units. With `fitInk`, the epsilon
        // avoids a density of zero for glyphs that draw nothing.
        const float tightest = std::max(ink.width / bounds.width, fitInk ? ink.height / bounds.height : 0);
        const float density = std::max(tightest, fitInk ? kVectorEpsilon : emPixels / bounds.height);
        // Rounding the margin up keeps the picture's corner on whole pixels, which Add counts on.
        const Rect area = ink.Expanded(std::ceil((depth + 2 / scale) * density));
        Grid<Color> picture(int(area.width), int(area.height), Color::Clear());
        for (const auto& [bitmap, place] : images)
            Add(picture, bitmap, place.Min() - area.Min());
        // The ink's centre lands on the box's centre. The first glyph decides for the whole row
        // whether it brings its own colours.
        return std::make_unique<PictureFigure>(bounds, std::move(picture), ink.Center() - area.Min(), density,
                                               glyphs.front().glyph.font == FontId::Emoji);
    }

private:
    /// Makes up for the softening of reading between pixels.
    static constexpr float kOversampling = 1.5f;

    static void Add(Grid<Color>& picture, const Bitmap& bitmap, Vec2 corner) {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const Pixel pixel = bitmap.At(x, y);
                Color& target = picture.At(int(corner.x) + x, int(corner.y) + y);
                // Blended rather than copied, as the boxes of neighbouring glyphs can overlap.
                target = Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a) + target * (1 - float(pixel.a) / 255);
            }
        }
    }

    std::vector<ShapedGlyph> glyphs;
    bool fitInk;
};

} // namespace

Figure::Pointer Figure::Box(const Rect& box, std::array<float, 4> radii, bool cut) {
    return std::make_shared<BoxFigure>(box, radii, cut);
}

Figure::Pointer Figure::Ellipse(const Rect& box) {
    return std::make_shared<EllipseFigure>(box);
}

Figure::Pointer Figure::Area(const std::vector<Contour>& contours) {
    return std::make_shared<ContourFigure>(contours, std::nullopt);
}

Figure::Pointer Figure::Line(const std::vector<Contour>& contours, float width) {
    return std::make_shared<ContourFigure>(contours, width);
}

Figure::Pointer Figure::Lettering(std::vector<ShapedGlyph> glyphs, const Rect& box, bool fitInk) {
    return std::make_shared<LetteringFigure>(std::move(glyphs), box, fitInk);
}
