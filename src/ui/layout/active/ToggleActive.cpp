/*
 * Applies the toggle's state to two lists of objects, once at creation and again at each change.
 * Without a toggle, the objects are left as they are.
 */
#include "ui/layout/active/ToggleActive.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Toggle.h"

DEFINE_TYPE(ToggleActive);

void ToggleActive::OnCreate() {
    if (const Ref<Toggle> toggle = GetComponent<Toggle>())
        toggle->changed.AddListener([self = Ref(this)](bool) {
            // The toggle may still call this after the component is gone.
            if (self)
                self->UpdateValue();
        });
    // The listener hears only of changes, so the state at the start is applied here.
    UpdateValue();
}

void ToggleActive::UpdateValue() {
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    if (!toggle)
        return;
    const bool on = toggle->IsOn();
    for (const Ref<SceneObject>& object : activate)
        GameUtils::SetActive(object, on);
    // Applied last, so this list decides for an object that is in both.
    for (const Ref<SceneObject>& object : deactivate)
        GameUtils::SetActive(object, !on);
}
