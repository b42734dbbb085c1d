/*
 * Answers ray, overlap and visibility questions for planes, boxes and view frustums. Ray casts
 * return a multiple of the ray's direction, which is a distance in world units if that direction
 * has length 1. The box tests work with centres and half sizes instead of visiting corners.
 */
#include "engine/math/Geometry.h"

#include <algorithm>

namespace {

Vec3 Abs(Vec3 vector) {
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

} // namespace

Plane Plane::Through(Vec3 point, Vec3 normal) {
    normal = normal.Normalized();
    // The offset is chosen so that DistanceTo(point) is 0.
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Cast(const Ray& ray) const {
    // How fast the signed distance changes along the ray. From 5 above a floor with direction (0,
    // -1, 0) it is -1, and the cast gives -5 / -1 = 5.
    const float approach = Dot(normal, ray.direction);
    if (approach == 0)
        return std::nullopt;
    const float distance = -DistanceTo(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Bounds::Intersects(const Bounds& other) const {
    // Growing this box by the other's size reduces the other to its centre. On one axis, sizes 2
    // and 4 grow to 6, reaching 3 either way, so centres 3 apart still touch and count.
    return Bounds{center, size + other.size}.Contains(other.center);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    // Absolute values add up the reach of each turned axis, whatever its sign. A unit box turned
    // by 45 degrees becomes about 1.414 wide.
    return {transform.TransformPoint(center),
            Abs(transform.Column(0)) * size.x + Abs(transform.Column(1)) * size.y + Abs(transform.Column(2)) * size.z};
}

std::optional<float> Bounds::Cast(const Ray& ray) const {
    // Starting at 0 leaves out whatever lies behind the origin.
    float entry = 0;
    float exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min()[axis] - ray.origin[axis];
        const float toMax = Max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed != 0) {
            // The ray is inside the box while it is between both faces on every axis, so the
            // latest entry and earliest exit count. The inner min and max swap the faces for a
            // negative speed.
            entry = std::max(entry, std::min(toMin / speed, toMax / speed));
            exit = std::min(exit, std::max(toMin / speed, toMax / speed));
        } else if (toMin > 0 || toMax < 0) {
            // Running parallel to these faces and outside them, the ray can never enter.
            return std::nullopt;
        }
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

Frustum Frustum::FromMatrix(const Mat4& worldToClip) {
    Frustum frustum;
    for (int side = 0; side < std::ssize(frustum.planes); ++side) {
        const float sign = side % 2 == 0 ? 1 : -1;
        const auto term = [&](int column) {
            // A visible point has -w <= x <= w in clip space, and likewise y and z. Adding a row
            // to the w row gives the lower side, subtracting it the upper one.
            return worldToClip.At(3, column) + sign * worldToClip.At(side / 2, column);
        };
        const Vec3 normal(term(0), term(1), term(2));
        if (const float length = normal.Length(); length > 0)
            frustum.planes[side] = {normal / length, term(3) / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        // The dot product is how far the box reaches along the normal. With the centre at -1 and a
        // reach of 2 the result is 1, so part of the box is inside.
        return plane.DistanceTo(bounds.center) + Dot(Abs(plane.normal), bounds.Extents()) >= 0;
    });
}
