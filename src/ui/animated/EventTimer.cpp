#include "ui/animated/EventTimer.h"

DEFINE_TYPE(EventTimer);

namespace {

constexpr float kMinute = 60;

} // namespace

void EventTimer::OnUpdate() {
    if (remainTime <= 0)
        return;
    // A long frame may skip the whole last second, which must still be reported.
    remainTime = std::max(0.0f, remainTime - Time::UnscaledDelta());
    const int32_t whole = TruncateToInt(remainTime > kMinute ? remainTime / kMinute : remainTime);
    if (std::exchange(lastTime, whole) != whole && whole == 0)
        onDone(this);
}
