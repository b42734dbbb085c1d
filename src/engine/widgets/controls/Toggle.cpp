/*
 * Carries a change of state through in a fixed order: the group's other toggles go off, the look
 * is updated, and the events fire last. Taps and the public setters meet in Set, but a tap that
 * would leave an enabled group without a selection is ignored unless the group allows that.
 */
#include "engine/widgets/controls/Toggle.h"

#include "engine/widgets/controls/ToggleGroup.h"
#include "engine/widgets/graphics/Graphic.h"

DEFINE_TYPE(Toggle);

Ref<ToggleGroup> Toggle::Group() const {
    const Ref<SceneObject> parent = Object()->Parent();
    return group || !parent ? group : parent->GetComponent<ToggleGroup>();
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
    group = value;
    if (group)
        group->Enrol(*this);
}

void Toggle::OnEnable() {
    SetGroup(group);
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    const Ref<ToggleGroup> owner = Group();
    const bool mustStayOn = isOn && owner && owner->Enabled() && !owner->AllowAllOff();
    if (TakesTap() && !mustStayOn)
        SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (std::exchange(isOn, value) == value)
        return;
    // Any handler below may set this toggle again, which then reports for itself and ends this change.
    const Ref<Toggle> self(this);
    // A handler that flips this toggle raises `changes`, so the outer call finds its number stale
    // and stops. If `changed` switches the toggle off again, `chosen` does not fire.
    const uint32_t change = ++changes;
    const auto isCurrent = [&] { return self && changes == change; };

    if (const Ref<ToggleGroup> owner = Group(); value && owner && owner->Enabled()) {
        owner->Enrol(*this);
        // Toggles returns a list of its own, so handlers may alter the group during the loop.
        for (const Ref<Toggle>& other : owner->Toggles())
            if (other && other != self && isCurrent())
                other->Set(false, notify);
    }
    if (isCurrent())
        ShowState();
    if (notify && isCurrent())
        changed(value);
    if (notify && value && isCurrent())
        chosen();
}

void Toggle::ShowState() {
    if (mark)
        mark->SetActive(isOn);
    for (const Ref<Graphic>& graphic : tinted)
        if (graphic)
            graphic->SetColor(isOn ? onColor : offColor);
    // False comes first, so the old objects are hidden before the new ones are shown.
    for (const bool shown : {false, true})
        for (const Ref<SceneObject>& object : shown == isOn ? whenOn : whenOff)
            if (object)
                object->SetActive(shown);
}
