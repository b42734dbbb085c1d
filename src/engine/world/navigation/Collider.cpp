#include "engine/world/navigation/Collider.h"

DEFINE_TYPE(Collider);

Bounds Collider::WorldBounds() const {
    return Bounds{center, size}.Transformed(Object()->LocalToWorld());
}

void Collider::SetCapsule(Vec3 capsuleCenter, float radius, float height) {
    center = capsuleCenter;
    size = {2 * radius, std::max(height, 2 * radius), 2 * radius};
}
