#pragma once

#include "engine/Prelude.h"
#include "engine/math/Geometry.h"

/// The room that an object takes, as a box. Nothing collides with it.
class Collider final : public Component {
public:
    Bounds WorldBounds() const;
    /// Makes it the box around an upright capsule.
    void SetCapsule(Vec3 capsuleCenter, float radius, float height);

    Vec3 center;
    Vec3 size = Vec3::One();
    bool isTrigger = false;

    REFLECT(Collider, Component, FIELDS(center, size, isTrigger));
};
