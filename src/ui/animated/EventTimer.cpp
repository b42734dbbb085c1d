#include "ui/animated/EventTimer.h"

DEFINE_TYPE(EventTimer);

namespace {

constexpr float kMinute = 60;

} // namespace

void EventTimer::OnUpdate() {
    // Whoever raised it started another countdown, which reports in its turn however short it is.
    if (remainTime > left)
        lastTime = -1;
    if (remainTime <= 0) {
        left = remainTime;
        return;
    }
    // A long frame may skip the whole last second, which must still be reported.
    remainTime = std::max(0.0f, remainTime - Time::UnscaledDelta());
    left = remainTime;
    const int32_t whole = TruncateToInt(remainTime > kMinute ? remainTime / kMinute : remainTime);
    if (std::exchange(lastTime, whole) != whole && whole == 0)
        onDone(this);
}
