#pragma once

#include "engine/Prelude.h"

// TODO(modes): these belong to the dungeon list window; move them there once it exists.

/// What entering a zone of its own kind asks of the player first.
class InterDungeonList {
public:
    /// Whether the deck that the kind of zone fights with has no skill in it yet.
    static bool FirstDungeonOpen(int32_t zoneType);
    /// Offers to choose the skills first. Calls back with true to enter as it is, false to choose them.
    static void EquipSkillMessageBox(Callback<bool> callback);
};
