/*
 * Keeps the index of the chosen toggle in the preferences and brings it back.
 */
#include "ui/StoredChoice.h"

#include "engine/os/files/Prefs.h"
#include "engine/widgets/controls/Toggle.h"

int32_t RestoreChoice(std::string_view key, const std::vector<Ref<Toggle>>& toggles) {
    const int32_t stored = Prefs::GetInt(key);
    // Falls back to the first toggle, for instance when 5 is stored but there are only three.
    const int32_t choice = InRange(stored, toggles.size()) ? stored : 0;
    for (int32_t i = 0; i < std::ssize(toggles); ++i)
        toggles[i]->SetIsOnSilently(i == choice);
    return choice;
}

void StoreChoice(std::string_view key, int32_t index) {
    Prefs::SetInt(key, index);
    Prefs::Save();
}
