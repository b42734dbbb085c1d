#pragma once

#include "engine/widgets/Control.h"

class Graphic;
class ToggleGroup;

/// A check box, radio button or tab.
class Toggle : public Control, public ClickHandler {
public:
    Toggle() : Control(kButtonPressedScale) {}

    /// Fires within the call that changes the toggle, also while it is inactive. In a group, the old toggle's off
    /// comes before the new one's on. Handlers may set toggles.
    Event<bool> changed;
    /// Follows `changed` when the toggle came on, for the tabs that share a handler: `chosen="OnTab(2)"`.
    Event<> chosen;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    /// Fires nothing, for the rest of the group either.
    void SetIsOnSilently(bool value) { Set(value, false); }

    /// The group that was set, or else the one on the parent object.
    Ref<ToggleGroup> Group() const;
    void SetGroup(const Ref<ToggleGroup>& value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn = false;
    uint32_t changes = 0;
    Ref<ToggleGroup> group;
    /// The toggle's own look: `mark` shows while it is on, and `tinted` take one of the two colours.
    Ref<SceneObject> mark;
    std::vector<Ref<Graphic>> tinted;
    Color onColor;
    Color offColor;
    /// Active only while the toggle is on, and only while it is off, such as the page of a tab.
    std::vector<Ref<SceneObject>> whenOn;
    std::vector<Ref<SceneObject>> whenOff;

    REFLECT(Toggle, Control, FIELDS(isOn, changed, chosen, onColor, offColor),
            OPTIONAL_FIELDS(group, mark, tinted, whenOn, whenOff), PROPERTY("isOn", IsOn, SetIsOnSilently),
            OPERATIONS(SetIsOn, SetIsOnSilently));
};
