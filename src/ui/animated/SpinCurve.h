#pragma once

#include "engine/Prelude.h"

/// Spins a wheel of fortune so that it comes to rest somewhere within a given slot.
class SpinCurve : public Component {
public:
    void Play(int32_t newSlot, int32_t countRotation);
    bool IsPlaying() const { return playTime >= 0; }

    Callback<> onDone;
    int32_t maxSlot = 10;
    /// Unscaled seconds.
    float maxTime = 8;

private:
    void OnUpdate() override;

    Ref<SceneObject> wheel;
    /// The control values of a cubic Bézier curve, from time to the part of the way.
    std::array<float, 4> points{0.1f, 1, 1, 1};
    float playTime = -1;
    float endAngle = 0;

    REFLECT(SpinCurve, Component, FIELDS(wheel, maxSlot, maxTime, points));
};
