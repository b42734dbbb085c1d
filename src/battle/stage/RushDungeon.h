#pragma once

#include "engine/Prelude.h"

/// A run through the rush dungeon: a chain of short zones with no result between them, in which the monsters pile up
/// until they are too many.
struct RushDungeon {
    /// Whether the zone being played is a step of a run that is still on.
    static bool IsRushDungeon();
    /// Starts a run at that step's zone, with the kills of the steps before it.
    static void Enter(uint32_t zoneID, int32_t killCount);
    /// For the wave bar and the hub: the step that the kills have reached, and the kills that the next one takes.
    static std::string GetStep();
    static std::string GetNextGoal();

    /// The run is over, or was left.
    static inline bool _Exit = false;
    /// Its first step has begun.
    static inline bool _InitTime = false;
    static inline int32_t _MaxMonster = 80;
    /// For developers: above 1, the seconds between steps in place of the table's.
    static inline float _SpawnTime = 0;
};
