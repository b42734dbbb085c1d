#pragma once

#include "engine/Prelude.h"

/// Level ground that agents stay on: a rectangle along the world's axes around the object, with rounded corners. Each
/// is an island; they are not joined.
class WalkableArea : public Component {
public:
    struct Edge {
        Vec3 position;
        float distance = 0;
    };

    /// The nearest walkable point of any enabled area, if one is within reach. With a `scene`, only its areas count,
    /// so that the ground of another loaded scene is never taken.
    static std::optional<Vec3> NearestPoint(Vec3 point, float reach, const Scene* scene = nullptr);
    /// The nearest point on the rim of any enabled area.
    static std::optional<Edge> NearestEdge(Vec3 point);

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 ClosestPoint(Vec3 point) const;
    Vec3 ClosestRimPoint(Vec3 point) const;
    float Rounding() const;
    /// Half the size of the rectangle between the centres of the corners.
    Vec3 CoreExtents() const;

    /// Along x and z.
    Vec2 size{40, 40};
    /// Half the size makes a circle.
    float cornerRadius = 0;

    REFLECT(WalkableArea, Component, FIELDS(size, cornerRadius));
};
