#pragma once

#include "engine/Prelude.h"

/// The sweep panel inside the dungeon windows: replays the progress stage of a dungeon a chosen number of times at
/// once, without a battle, and the server grants the rewards.
class UIDungeonSweep : public Component {
public:
    /// Sends one sweep of `count` replays of `sweepZoneID`, unless one is on its way; `actionSuccess` runs after a
    /// successful reply.
    static void SendDungeonSweep(int32_t dwZoneType, uint32_t sweepZoneID, int32_t count, Callback<> actionSuccess);

    /// A sweep request is on its way.
    static inline bool pckLevelUp = false;

    REFLECT(UIDungeonSweep, Component);
};
