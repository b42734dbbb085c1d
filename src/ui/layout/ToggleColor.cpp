/*
 * Gathers the target's graphics once, at the start, and recolours them when the toggle changes or
 * this object is enabled. Until OnStart has run the list is empty and UpdateValue colours nothing,
 * which is why OnStart ends by calling it.
 */
#include "ui/layout/ToggleColor.h"

#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Graphic.h"

DEFINE_TYPE(ToggleColor);

void ToggleColor::OnStart() {
    if (target)
        graphics =
            childColor ? target->GetComponentsInChildren<Graphic>(Inactive::Include) : target->GetComponents<Graphic>();
    if (const Ref<Toggle> toggle = GetComponent<Toggle>())
        toggle->changed.AddListener([self = Ref(this)](bool) {
            // The toggle may still call this after the component is gone.
            if (self)
                self->UpdateValue();
        });
    UpdateValue();
}

void ToggleColor::UpdateValue() {
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    if (!toggle || !target)
        return;
    // Graphics added to the target after the start are not in the list; those gone since are
    // skipped.
    for (const Ref<Graphic>& graphic : graphics)
        if (graphic)
            graphic->SetColor(toggle->IsOn() ? selectedColor : normalColor);
}
