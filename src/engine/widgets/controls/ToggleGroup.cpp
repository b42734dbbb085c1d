/*
 * Works out its members afresh at each request, from the toggles below its object and the enrolled
 * outsiders. Toggle::Set uses that list to switch the others off, and EnsureSelection uses it to
 * pick a first toggle.
 */
#include "engine/widgets/controls/ToggleGroup.h"

DEFINE_TYPE(ToggleGroup);

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> toggles = GetComponentsInChildren<Toggle>(Inactive::Include);
    // An outsider since moved below the group was already found above, and is not listed twice.
    for (const Ref<Toggle>& outsider : outsiders)
        if (outsider && !outsider->Object()->IsChildOf(Object()))
            toggles.push_back(outsider);
    // Drops toggles that name another group, and deeper ones that name none, since those look only
    // to their direct parent.
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return toggle->Group() != this; });
    return toggles;
}

Ref<Toggle> ToggleGroup::Selected() const {
    for (const Ref<Toggle>& toggle : Toggles())
        if (toggle->IsOn())
            return toggle;
    return {};
}

void ToggleGroup::SetAllOff() {
    for (const Ref<Toggle>& toggle : Toggles())
        if (toggle)
            toggle->SetIsOn(false);
}

void ToggleGroup::SetAllOffSilently() {
    for (const Ref<Toggle>& toggle : Toggles())
        if (toggle)
            toggle->SetIsOnSilently(false);
}

void ToggleGroup::Enrol(Toggle& toggle) {
    if (toggle.Object()->IsChildOf(Object()))
        return;
    std::erase_if(outsiders, [&](const Ref<Toggle>& known) { return !known; });
    if (std::ranges::find(outsiders, Ref<Toggle>(&toggle)) == outsiders.end())
        outsiders.emplace_back(&toggle);
}

void ToggleGroup::EnsureSelection() {
    // The flag is cleared whatever follows, so each enabling gets one attempt.
    if (!std::exchange(justShown, false) || allowAllOff || Selected())
        return;
    for (const Ref<Toggle>& toggle : Toggles())
        if (toggle->Object()->ActiveInHierarchy())
            return toggle->SetIsOn(true);
}
