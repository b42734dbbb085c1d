#pragma once

#include "engine/widgets/controls/Toggle.h"

/// Keeps at most one of its toggles on, hidden ones included. Its toggles are its children, and those that name it.
///
/// Unless `allowAllOff` is set, a tap does not switch the last one off (code may), and when the group is shown with
/// none on it switches on the first that is shown. It does that before the frame's late step and not within the
/// showing call, so that the window can choose a tab first.
class ToggleGroup : public Component {
public:
    bool AllowAllOff() const { return allowAllOff; }
    void SetAllowAllOff(bool value) { allowAllOff = value; }

    std::vector<Ref<Toggle>> Toggles() const;
    /// The toggle that is on, if any.
    Ref<Toggle> Selected() const;
    void SetAllOff();
    void SetAllOffSilently();

private:
    friend class Toggle;

    void OnEnable() override { justShown = true; }
    void OnUpdate() override { EnsureSelection(); }
    void OnLateUpdate() override { EnsureSelection(); }
    void EnsureSelection();
    void Enrol(Toggle& toggle);

    bool allowAllOff = false;
    bool justShown = false;
    /// Members that are not below the group's object.
    std::vector<Ref<Toggle>> outsiders;

    REFLECT(ToggleGroup, Component, FIELDS(allowAllOff), OPERATIONS(SetAllOff));
};
