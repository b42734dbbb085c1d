#pragma once

#include "engine/Prelude.h"

/// The founding and settings form of a guild.
class GuildModify : public Component {
public:
    /// The guild table's limits, from its first row: the most members a guild may have and the highest join level.
    static void SetTable();

    static inline int32_t MaxPeople = 0;
    static inline int32_t MaxLevel = 0;

    REFLECT(GuildModify, Component);
};
