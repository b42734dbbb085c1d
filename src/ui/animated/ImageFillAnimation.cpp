/*
 * Eases a fill toward a value whose whole part counts full gauges. An animated SetValue stores
 * both ends and the callbacks; OnUpdate then runs the time down, draws the fill and reports the
 * whole part when it changes.
 */
#include "ui/animated/ImageFillAnimation.h"

#include "engine/widgets/graphics/Image.h"

DEFINE_TYPE(ImageFillAnimation);

namespace {

constexpr float halfPI = kPi / 2;

} // namespace

void ImageFillAnimation::SetValue(float value, bool bAni, Callback<int32_t> stepped, Callback<> finished) {
    endValue = value;
    if (!bAni) {
        // An animation that is still running holds this value until it reports its end.
        startValue = curValue = value;
        ShowFill();
        return;
    }
    startValue = curValue;
    actionStep = std::move(stepped);
    actionFinish = std::move(finished);
    lastValue = -1;
    time = 1;
    // A way of more than one gauge takes a second, a shorter one half a second.
    speed = std::abs(endValue - startValue) > 1 ? 1 : 2;
}

void ImageFillAnimation::SetValue(int32_t step, float rate, bool bAni, Callback<int32_t> stepped, Callback<> finished) {
    SetValue(static_cast<float>(step) + rate, bAni, std::move(stepped), std::move(finished));
}

void ImageFillAnimation::OnUpdate() {
    if (time <= 0)
        return;
    time = std::max(0.0f, time - Time::Delta() * speed);
    // The sine slows the end: at half the time, about 0.71 of the way is done. The last frame
    // takes the exact end value, so rounding cannot leave it just below a whole step.
    curValue = time > 0 ? Lerp(startValue, endValue, std::sin((1 - time) * halfPI)) : endValue;
    ShowFill();
    if (const int32_t step = TruncateToInt(curValue); std::exchange(lastValue, step) != step)
        actionStep(step);
    if (time == 0)
        std::exchange(actionFinish, nullptr)();
}

void ImageFillAnimation::ShowFill() {
    // Unless baseOne is set, 4.2 shows as 0.2 and exactly 3 as an empty gauge.
    GetComponent<Image>()->SetFillAmount(baseOne ? curValue : curValue - std::trunc(curValue));
}
