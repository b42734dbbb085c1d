#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"

struct LightSettings {
    /// The Euler angles of the direction in which the sunlight travels.
    Vec3 sunAngles{52, 40, 0};
    Color sunColor = Color::FromRgb(0x8C8068);
    // The light in the shade, from above and from below.
    Color skyColor = Color::FromRgb(0x98A4C0);
    Color groundColor = Color::FromRgb(0x787068);
    /// The distances at which things begin to fade into the camera's background, and are gone.
    Vec2 fog{150, 200};
    /// Shadows fall within this distance of a point in front of the camera.
    float shadowRadius = 22;

    Vec3 SunDirection() const { return Quat::Euler(sunAngles) * Vec3::Forward(); }
};

/// The light in which the camera on the same object sees the world. Without one, it is a clear day.
class Lighting : public Component, public LightSettings {
    REFLECT(Lighting, Component, FIELDS(sunAngles, sunColor, skyColor, groundColor, fog, shadowRadius));
};
