/*
 * Shows the target at a press, and lets OnUpdate hide it once enough unscaled time has passed
 * since the release.
 */
#include "ui/pointer/PressActive.h"

#include "core/GameUtils.h"

DEFINE_TYPE(PressActive);

void PressActive::OnCreate() {
    GameUtils::SetActive(target, false);
}

void PressActive::OnPointerDown(const PointerEvent&) {
    GameUtils::SetActive(target, true);
    // Makes the elapsed time hugely negative, so the target cannot time out while held, nor from
    // an earlier release.
    uptime = std::numeric_limits<double>::max();
}

void PressActive::OnPointerUp(const PointerEvent&) {
    uptime = Time::Unscaled();
}

void PressActive::OnUpdate() {
    if (target && target->ActiveSelf() && Time::Unscaled() - uptime > offTimer)
        target->SetActive(false);
}
