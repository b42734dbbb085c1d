#pragma once

#include "ui/panels/InterBase.h"

/// The rush dungeon: a chain of stage zones fought through while a kill counter grows, the counter deciding the
/// breakthrough step reached. The window browses the steps, enters a run and offers the daily reward; its class-wide
/// switches and queries are what the battle reads while a run is on.
class InterDungeonBreak : public InterBase {
public:
    /// The zone being played is a step of a run that is still on.
    static bool IsRushDungeon();
    /// "Step N" of the step that the kill counter has reached; empty when no step holds it.
    static std::string GetStep();
    /// That step's number, else 0.
    static int32_t GetCurStep();
    /// The number of the step that the player's record reached, else 0.
    static int32_t GetBestStep();
    /// The kills that the next step takes, for the HUD's next-goal counter; empty when no step holds the counter.
    static std::string GetNextGoal();
    /// Starts a run in the zone of a step, with the counter at that step's start: the switches are reset first.
    static void StartRun(uint32_t zoneID, int32_t startKillCount);

    /// The run has been left, or was cleared into a zone of another type.
    static inline bool _Exit = false;
    /// Its first zone has been set up: later zones wait before their monsters come.
    static inline bool _InitTime = false;
    /// More living monsters than this end the run on time.
    static inline int32_t _MaxMonster = 80;
    /// For developers: above 1, the seconds that a later zone waits in place of the table's.
    static inline float _SpawnTime = 0;

    REFLECT(InterDungeonBreak, InterBase);
};
