#pragma once

#include "engine/Prelude.h"

class Toggle;

// A choice among toggles that the preferences keep from one run to the next.

/// Switches the stored toggle on and the others off, silently, and gives its index: 0 if what is stored is none.
int32_t RestoreChoice(std::string_view key, const std::vector<Ref<Toggle>>& toggles);
/// Saves at once.
void StoreChoice(std::string_view key, int32_t index);
