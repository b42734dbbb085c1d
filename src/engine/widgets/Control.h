#pragma once

#include "engine/base/events/Hook.h"
#include "engine/widgets/PointerHandlers.h"
#include "engine/widgets/Widget.h"

class Control;

namespace ControlHooks {

/// A control that is greyed out was tapped, and did nothing: whoever knows why may say so.
inline Hook<void(Ref<Control> control)> greyedTapped{"greyedTapped"};

} // namespace ControlHooks

/// Something that the player operates. While held it darkens and dips, and while not interactable it is greyed out,
/// together with everything below it.
///
/// A control that is not interactable swallows the pointer. One that is not enabled keeps its normal look and lets
/// events go to its ancestors.
class Control : public Widget, public PressHandler {
public:
    /// The control's own switch.
    bool Interactable() const { return state.interactable; }
    void SetInteractable(bool value) { ChangeLook(state.interactable, value); }
    /// Shown, enabled, interactable, and below no group that is not.
    bool IsUsable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Restyle(PaintStyle& style) const override;

protected:
    explicit Control(float pressedScale = 1) : pressedScale(pressedScale) {}

    /// The dip of buttons and toggles.
    static constexpr float kButtonPressedScale = 0.96f;

    /// For a click: whether the control may act on it. One that is greyed out reports the tap instead.
    bool TakesTap();

    void OnDisable() override;

private:
    bool IsAllowed() const;

    struct State {
        bool interactable = true;
    } state;
    bool pressed = false;

    /// Off: it always looks the same, as a backdrop should.
    bool feedback = true;
    float pressedScale;
    Color pressedTint{0.82f, 0.82f, 0.82f};
    Color disabledTint{0.72f, 0.72f, 0.72f};
    bool disabledGrayscale = true;

    REFLECT(Control, Widget, FIELDS(state, feedback, pressedScale, pressedTint, disabledTint, disabledGrayscale),
            PROPERTY("interactable", Interactable, SetInteractable));
};
