#pragma once

#include "ui/panels/InterBase.h"

/// The enchant-stone dungeon's window: its levels, the level chosen, the entry and the sweep.
class InterDungeonStone : public InterBase {
public:
    REFLECT(InterDungeonStone, InterBase);
};
