#pragma once

#include "engine/math/Geometry.h"
#include "engine/world/Camera.h"
#include "engine/world/Lighting.h"

/// What the passes need to know of a camera, worked out once.
struct View {
    explicit View(const Camera& camera)
        : camera(camera), position(camera.Object()->Position()), rotation(camera.Object()->Rotation()),
          worldToClip(camera.WorldToClip()), frustum(Frustum::FromMatrix(worldToClip)) {
        if (const Ref<Lighting> lighting = camera.GetComponent<Lighting>())
            light = *lighting;
    }

    const Camera& camera;
    Vec3 position;
    Quat rotation;
    Mat4 worldToClip;
    Frustum frustum;
    LightSettings light;
};
