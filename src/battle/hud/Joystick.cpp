/*
 * Turns the drag of one finger into a direction for the stage and a place for the knob. The first
 * finger down is remembered and others are ignored until it lifts. Release ends the steering,
 * whether the finger lifts or the component is disabled.
 */
#include "battle/hud/Joystick.h"

#include "battle/stage/StageManager.h"
#include "engine/widgets/layout/UIRect.h"

DEFINE_TYPE(Joystick);

namespace {

/// The share of the knob's travel within which a finger gives no direction.
constexpr float kDeadZone = 0.15f;

} // namespace

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (!finger)
        finger = event.pointer;
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Ref<UIRect> pad = UIRect::Of(Object());
    const std::optional<Vec2> touch = pad->ToLocal(event.position);
    if (event.pointer != finger || !touch)
        return;

    // The knob's centre may go this far before its edge meets the pad's. With a pad 200 wide and a
    // knob of 80, travel is 60: a touch 30 from the centre gives a deflection of 0.5, and one at
    // 120 is cut to 1, leaving the knob at 60.
    const float travel = (pad->Width() - knob->Width()) / 2;
    const Vec2 reach = *touch - pad->LocalRect().Center();
    const Vec2 deflection = reach / std::max(reach.Length(), travel);
    knob->SetAnchoredPosition(deflection * travel);
    if (deflection.Length() > kDeadZone && StageManager::Inst) {
        steering = true;
        StageManager::Inst->JoystickMove(deflection);
    }
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (event.pointer == finger)
        Release();
}

void Joystick::Release() {
    // Both exchanges clear their state first, so a second call, such as a disable after the finger
    // has lifted, does nothing.
    if (std::exchange(finger, {}) && knob)
        knob->SetAnchoredPosition({});
    if (std::exchange(steering, false) && StageManager::Inst)
        StageManager::Inst->JoystickStop();
}
