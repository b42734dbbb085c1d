/*
 * Turns a wheel from angle 0 to a stopping angle along a Bézier curve. Play picks the angle and
 * OnUpdate follows the curve; it leaves the playing state before calling onDone, so the listener
 * may spin again.
 */
#include "ui/animated/SpinCurve.h"

#include "core/GameUtils.h"
#include "engine/base/Random.h"

DEFINE_TYPE(SpinCurve);

namespace {

constexpr float kTurn = 360;
/// How far from the middle of its slot the wheel may stop, in slots.
constexpr float kScatter = 0.4f;

} // namespace

void SpinCurve::Play(int32_t newSlot, int32_t countRotation) {
    const float slot = kTurn / static_cast<float>(std::max(maxSlot, 1));
    playTime = 0;
    // With 10 slots of 36 degrees, slot 3 and 5 rotations give 108 - 1800 = -1692; the even count
    // then adds 18.
    endAngle = slot * static_cast<float>(newSlot) - kTurn * static_cast<float>(countRotation);
    if (maxSlot % 2 == 0)
        endAngle += slot / 2;
    // At most 14.4 of the 18 degrees between middle and edge.
    endAngle += RandomStream(Time::FrameCount()).Range(-slot, slot) * kScatter;
}

void SpinCurve::OnUpdate() {
    if (!IsPlaying())
        return;
    playTime += Time::UnscaledDelta();
    const bool finished = playTime >= maxTime;
    const float way =
        finished ? 1 : Clamp01(GameUtils::BezierCurve(points[0], points[1], points[2], points[3], playTime / maxTime));
    wheel->SetLocalEulerAngles({0, 0, endAngle * way});
    if (finished) {
        playTime = -1;
        onDone();
    }
}
