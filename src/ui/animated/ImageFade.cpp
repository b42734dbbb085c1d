/*
 * Runs one fade at a time by changing the image's alpha from frame to frame. Fade activates the
 * object and sets the first alpha; OnUpdate counts the time down and clears the state before the
 * callback, which may therefore start another fade.
 */
#include "ui/animated/ImageFade.h"

#include "engine/widgets/graphics/Image.h"

DEFINE_TYPE(ImageFade);

void ImageFade::OnCreate() {
    // Its first fade may be what creates it.
    if (fade == FADE::NONE)
        Object()->SetActive(false);
}

void ImageFade::Fade(FADE type, float time, Callback<> ret) {
    if (fade != FADE::NONE)
        return;
    cbFade = std::move(ret);
    fade = type;
    remainTime = time;
    // A time of 0 gives speed 0, and the first update ends the fade.
    speed = time > 0 ? 1 / time : 0;
    Object()->SetActive(true);
    ShowRemaining(1);
}

void ImageFade::OnUpdate() {
    if (fade == FADE::NONE)
        return;
    remainTime -= Time::Delta();
    ShowRemaining(Clamp01(remainTime * speed));
    if (remainTime > 0)
        return;
    if (std::exchange(fade, FADE::NONE) == FADE::IN)
        Object()->SetActive(false);
    std::exchange(cbFade, nullptr)();
}

void ImageFade::ShowRemaining(float part) {
    GetComponent<Image>()->SetAlpha(fade == FADE::IN ? part : 1 - part);
}
