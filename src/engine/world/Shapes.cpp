/*
 * Turns a shape element of a model into points, each with a blend between the shape's two colours,
 * and triangles over them. MakeShape picks the builder by the element's name. The box, the disc
 * and the round shapes are profiles that Lathe spins about y, so they share its winding, creases
 * and colour rule, while Blade and Ground lay out their own points. Nothing is kept between calls.
 */
#include "engine/world/Shapes.h"

#include "engine/base/Random.h"
#include "engine/resources/Xml.h"

namespace {

constexpr int kDefaultSides = 10;
constexpr int kMostSides = 128;

// Fewer than 3 sides enclose nothing, and the upper limit bounds the size of the mesh: a Ground,
// which takes its cells from here, has at most 129 x 129 points.
int Sides(const XmlElement& element, int fallback = kDefaultSides) {
    return Clamp(element.Get("sides", fallback), 3, kMostSides);
}

// Drops a triangle that has collapsed to a line, so callers can write whole quads even where one
// edge has shrunk to a single point, as at the tip of a cone.
void AddTriangle(Surface& surface, uint32_t a, uint32_t b, uint32_t c) {
    if (a != b && b != c && a != c)
        surface.indices.insert(surface.indices.end(), {a, b, c});
}

/// Spins a profile of (radius, height) points about y. Going up the outside gives an outward surface, and a point
/// given twice makes a crease.
Surface Lathe(const std::vector<Vec2>& profile, int sides) {
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, &Vec2::y);
    Surface surface;
    std::vector<uint32_t> below;
    for (size_t row = 0; row < profile.size(); ++row) {
        const auto [radius, height] = profile[row];
        // Colour follows height. A flat profile has none to follow, so there it runs by radius
        // from the first point to the last.
        const float blend = lowest.y < highest.y ? InverseLerp(lowest.y, highest.y, height)
                                                 : InverseLerp(profile.front().x, profile.back().x, radius);
        std::vector<uint32_t> ring;
        for (int side = 0; side < sides; ++side) {
            // The half step turns four sides to face along the axes, which Box needs: its first
            // corner lies at 45 degrees.
            const float angle = (side + 0.5f) / sides * 2 * kPi;
            // A point on the axis is stored once and its index repeated around the ring. The test
            // has a tolerance because the cosine of 90 degrees, as Arc computes it, is not exactly
            // zero.
            if (side == 0 || radius > kVectorEpsilon)
                surface.points.push_back({{radius * std::sin(angle), height, radius * std::cos(angle)}, blend});
            ring.push_back(static_cast<uint32_t>(surface.points.size() - 1));
        }
        // Equal neighbours get two rings in one place and no triangles between them. The surfaces
        // on either side then share no points, which is what makes the crease.
        for (int side = 0; row > 0 && profile[row] != profile[row - 1] && side < sides; ++side) {
            const int next = (side + 1) % sides;
            AddTriangle(surface, below[side], below[next], ring[side]);
            AddTriangle(surface, below[next], ring[next], ring[side]);
        }
        below = std::move(ring);
    }
    return surface;
}

// Gives steps + 1 points, both ends included. From -90 to 90 degrees it climbs the outside, the
// order that Lathe needs.
std::vector<Vec2> Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps) * kDegToRad;
        points.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

Surface Prism(float radius, float topShare, int sides) {
    const Vec2 bottom(radius, -0.5f);
    const Vec2 top(radius * topShare, 0.5f);
    // Both rims are given twice, for a crease between wall and caps. With a topShare of 0 the last
    // three points coincide and the top cap vanishes.
    return Lathe({{0, bottom.y}, bottom, bottom, top, top, {0, top.y}}, sides);
}

Surface Box(const XmlElement& element) {
    // A radius of sqrt(0.5) at 45 degrees puts the corners at 0.5 in x and z, so the box is one
    // unit wide.
    Surface box = Prism(std::sqrt(0.5f), element.Get("top", 1.0f), 4);
    box.faceted = true;
    return box;
}

Surface Cylinder(const XmlElement& element) {
    return Prism(0.5f, element.Get("top", 1.0f), Sides(element));
}

Surface Cone(const XmlElement& element) {
    return Prism(0.5f, 0, Sides(element));
}

Surface Sphere(const XmlElement& element) {
    const int sides = Sides(element);
    // Ten sides give 6 steps of 30 degrees from pole to pole.
    return Lathe(Arc({}, {0.5f, 0.5f}, -90, 90, sides / 2 + 1), sides);
}

Surface Dome(const XmlElement& element) {
    const int sides = Sides(element);
    std::vector<Vec2> profile = Arc({0, -0.5f}, {0.5f, 1}, 0, 90, sides / 4 + 1);
    // Adds a flat base with a crease at the rim. The list copies the rim point before the
    // insertion moves it.
    profile.insert(profile.begin(), {{0, -0.5f}, profile.front()});
    return Lathe(profile, sides);
}

Surface Disc(const XmlElement& element) {
    // Running inwards makes it face up, like the top cap of a prism. The first colour is at the
    // rim.
    return Lathe({{0.5f, 0}, {element.Get("hole", 0.0f) / 2, 0}}, Sides(element, 2 * kDefaultSides));
}

Surface Ring(const XmlElement& element) {
    constexpr int kTubeSides = 6;
    // A hole of 0.7 gives a tube of 0.075 about a radius of 0.425, so the ring reaches from 0.35
    // to 0.5.
    const float tube = (1 - element.Get("hole", 0.7f)) / 4;
    return Lathe(Arc({0.5f - tube, 0}, {tube, 0.5f}, -180, 180, kTubeSides), Sides(element));
}

std::vector<Vec2> Points(const XmlElement& element, size_t fewest) {
    const auto points = element.Get<std::vector<Vec2>>("points");
    if (points.size() < fewest)
        element.Fail("too few points");
    return points;
}

Surface Turned(const XmlElement& element) {
    return Lathe(Points(element, 2), Sides(element));
}

/// An outline in x and y that bulges to a point on either side, as a blade, a leaf or a wing does.
Surface Blade(const XmlElement& element) {
    std::vector<Vec2> outline = Points(element, 3);
    const auto count = static_cast<uint32_t>(outline.size());
    Vec2 middle;
    float area = 0;
    for (uint32_t i = 0; i < count; ++i) {
        middle += outline[i] / count;
        // Adds up twice the signed area. For (0, 0), (0, 1), (1, 0) it is -1, so the outline is
        // reversed: either order in the definition gives the same facing.
        area += Cross(Vec3(outline[i]), Vec3(outline[(i + 1) % count])).z;
    }
    if (area < 0)
        std::ranges::reverse(outline);

    Surface surface{.faceted = true};
    for (uint32_t i = 0; i < count; ++i) {
        surface.points.push_back({Vec3(outline[i])});
        // Indices count and count + 1 are the two middle points, which are added only after the
        // loop. The second fan runs the other way round because it faces the other side.
        AddTriangle(surface, i, (i + 1) % count, count);
        AddTriangle(surface, (i + 1) % count, i, count + 1);
    }
    surface.points.push_back({Vec3(middle, 0.5f), 1});
    surface.points.push_back({Vec3(middle, -0.5f), 1});
    return surface;
}

/// Smooth noise in 0..1 that changes about once a unit.
float Patchiness(Vec2 point, uint64_t seed) {
    const auto corner = [&](int dx, int dy) {
        const auto x = static_cast<uint32_t>(FloorToInt(point.x) + dx);
        const auto y = static_cast<uint32_t>(FloorToInt(point.y) + dy);
        // The value depends on the corner and the seed alone, so squares that share a corner agree
        // on it and the noise has no seams. Negative coordinates wrap to large ones, which serve
        // as well.
        return RandomStream(RandomStream(uint64_t{x} << 32 | y).Next() + seed).Range(0.0f, 1.0f);
    };
    const float across = Repeat(point.x, 1);
    return SmoothStep(SmoothStep(corner(0, 0), corner(1, 0), across), SmoothStep(corner(0, 1), corner(1, 1), across),
                      Repeat(point.y, 1));
}

/// A level square in patches of its two colours.
Surface Ground(const XmlElement& element) {
    constexpr int kDefaultCells = 40;
    // Patches are measured in cells, so 40 cells make 16 patches across, and more cells make more
    // patches, not finer ones.
    constexpr float kCellsInAPatch = 2.5f;
    const auto cells = static_cast<uint32_t>(Sides(element, kDefaultCells));
    const auto seed = element.Get<uint32_t>("seed", 0);
    Surface surface;
    for (uint32_t z = 0; z <= cells; ++z) {
        for (uint32_t x = 0; x <= cells; ++x) {
            const Vec2 cell(x, z);
            const auto here = static_cast<uint32_t>(surface.points.size());
            surface.points.push_back(
                {{cell.x / cells - 0.5f, 0, cell.y / cells - 0.5f}, Patchiness(cell / kCellsInAPatch, seed)});
            // The last column and row only close the squares before them. The indices may point at
            // the next row before its points exist.
            if (x < cells && z < cells) {
                AddTriangle(surface, here, here + cells + 1, here + 1);
                AddTriangle(surface, here + 1, here + cells + 1, here + cells + 2);
            }
        }
    }
    return surface;
}

// The names are those of the elements, so the function Lathe, which takes a profile, is reached
// through Turned.
constexpr std::pair<std::string_view, Surface (*)(const XmlElement&)> kShapes[] = {
    {"Box", Box},   {"Cylinder", Cylinder}, {"Cone", Cone},    {"Sphere", Sphere}, {"Dome", Dome},
    {"Disc", Disc}, {"Ring", Ring},         {"Lathe", Turned}, {"Blade", Blade},   {"Ground", Ground},
};

} // namespace

Surface MakeShape(const XmlElement& element) {
    for (const auto& [name, make] : kShapes)
        if (name == element.name)
            return make(element);
    element.Fail(Format("a model holds no <{0}>", element.name));
}
