/*
 * Turns a held press into repeated calls, timed by OnUpdate in unscaled time, and ends each press
 * through Release.
 */
#include "ui/pointer/PressTicEvent.h"

DEFINE_TYPE(PressTicEvent);

namespace {

/// How much longer the first repeat waits than the others.
constexpr float kFirstRepeatDelay = 0.4f;

} // namespace

void PressTicEvent::OnPointerDown(const PointerEvent&) {
    bPress = true;
    // With a `tic` of 0.1 the first repeat comes after 0.5 seconds, the later ones after 0.1.
    time = -kFirstRepeatDelay;
    count = 0;
    if (!skipEventDown)
        InvokeTic();
}

void PressTicEvent::OnPointerUp(const PointerEvent& event) {
    if (bPress && count == 0 && !event.dragging)
        onPressTic();
    Release();
}

void PressTicEvent::InvokeTic() {
    ++count;
    if (onPressTic && !onPressTic())
        Release();
}

void PressTicEvent::OnUpdate() {
    if (!bPress)
        return;
    time += Time::UnscaledDelta();
    if (time > tic) {
        // Any excess is dropped, so a slow frame yields one call and not several.
        time = 0;
        InvokeTic();
    }
}

void PressTicEvent::OnEnable() {
    bPress = false;
    time = 0;
    count = 0;
}

void PressTicEvent::OnDisable() {
    Release();
    done = 0;
}

void PressTicEvent::Release() {
    // Lets a press end once, whether by release, by a false answer or by disabling.
    if (!std::exchange(bPress, false))
        return;
    onPressDone();
    ++done;
}
