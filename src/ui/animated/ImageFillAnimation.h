#pragma once

#include "engine/Prelude.h"

/// Moves the fill of the image on its object. The value counts whole gauges: from 2.7 to 4.2 it wraps twice.
class ImageFillAnimation : public Component {
public:
    /// With `bAni`, `stepped` gets each whole part on the way, the first included, and `finished` comes at the end.
    void SetValue(float value, bool bAni, Callback<int32_t> stepped = {}, Callback<> finished = {});
    void SetValue(int32_t step, float rate, bool bAni, Callback<int32_t> stepped = {}, Callback<> finished = {});

    /// The value is a plain fill from 0 to 1, and never wraps.
    bool baseOne = false;

private:
    void OnUpdate() override;
    void ShowFill();

    /// From 1 to 0.
    float time = 0;
    float speed = 1;
    float startValue = 0;
    float endValue = 0;
    float curValue = 0;
    /// The last whole part reported.
    int32_t lastValue = -1;
    Callback<int32_t> actionStep;
    Callback<> actionFinish;

    REFLECT(ImageFillAnimation, Component, FIELDS(baseOne));
};
