#include "engine/world/navigation/WalkableArea.h"

#include "engine/math/Geometry.h"
#include "engine/scene/EnabledList.h"

DEFINE_TYPE(WalkableArea);

std::optional<Vec3> WalkableArea::NearestPoint(Vec3 point, float reach, const Scene* scene) {
    std::optional<Vec3> nearest;
    for (const WalkableArea* area : EnabledList<WalkableArea>::View()) {
        if (scene && area->Object()->GetScene() != scene)
            continue;
        const Vec3 candidate = area->ClosestPoint(point);
        if (const float distance = Distance(point, candidate); distance <= reach) {
            nearest = candidate;
            reach = distance;
        }
    }
    return nearest;
}

std::optional<WalkableArea::Edge> WalkableArea::NearestEdge(Vec3 point) {
    std::optional<Edge> nearest;
    for (const WalkableArea* area : EnabledList<WalkableArea>::View()) {
        const Vec3 candidate = area->ClosestRimPoint(point);
        if (const float distance = Distance(point, candidate); !nearest || distance < nearest->distance)
            nearest = Edge{candidate, distance};
    }
    return nearest;
}

void WalkableArea::OnEnable() {
    EnabledList<WalkableArea>::Add(this);
}

void WalkableArea::OnDisable() {
    EnabledList<WalkableArea>::Remove(this);
}

Vec3 WalkableArea::ClosestPoint(Vec3 point) const {
    const Bounds core{Object()->Position(), CoreExtents() * 2};
    const Vec3 level = point.WithY(core.center.y);
    const Vec3 inCore = core.ClosestPoint(level);
    return Distance(level, inCore) <= Rounding() ? level : MoveTowards(inCore, level, Rounding());
}

Vec3 WalkableArea::ClosestRimPoint(Vec3 point) const {
    const Bounds core{Object()->Position(), CoreExtents() * 2};
    Vec3 level = point.WithY(core.center.y);
    const Vec3 inCore = core.ClosestPoint(level);
    if (const Vec3 outwards = (level - inCore).Normalized(); outwards != Vec3())
        return inCore + outwards * Rounding();

    const Vec3 offset = level - core.center;
    const Vec3 extents = core.Extents();
    const int axis = extents.x - std::abs(offset.x) <= extents.z - std::abs(offset.z) ? 0 : 2;
    level[axis] = core.center[axis] + Sign(offset[axis]) * (extents[axis] + Rounding());
    return level;
}

float WalkableArea::Rounding() const {
    return Clamp(cornerRadius, 0, std::min(size.x, size.y) / 2);
}

Vec3 WalkableArea::CoreExtents() const {
    return {size.x / 2 - Rounding(), 0, size.y / 2 - Rounding()};
}
