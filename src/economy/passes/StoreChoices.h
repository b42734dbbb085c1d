#pragma once

#include "engine/Prelude.h"

class DropDown;

namespace StoreChoices {

/// Fills a store drop-down with the stores that may be chosen, in the player's language, and shows the shared choice
/// without raising its change event.
void Show(const Ref<DropDown>& dropdown);

} // namespace StoreChoices
