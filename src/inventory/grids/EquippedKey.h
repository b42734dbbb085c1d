#pragma once

#include "flow/state/inventory/ItemNode.h"

/// What a grid selects by default: of the listed keys that the player wears in that slot, the highest item id.
std::optional<InvenKey> FindEquippedKey(int32_t equipSlot, const Delegate<bool(InvenKey)>& isListed);
