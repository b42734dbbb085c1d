#pragma once

#include "engine/Prelude.h"

/// Fades the image on its object, which is hidden until then.
class ImageFade : public Component {
public:
    /// IN reveals what is behind the image; OUT covers it, and stays.
    NESTED_ENUM(FADE, NONE, IN, OUT);

    /// Ignored, `ret` and all, while a fade is running.
    void Fade(FADE type, float time, Callback<> ret = {});

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowRemaining(float part);

    FADE fade = FADE::NONE;
    float remainTime = 0;
    float speed = 0;
    Callback<> cbFade;

    REFLECT(ImageFade, Component);
};
