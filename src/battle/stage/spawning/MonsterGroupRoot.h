#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

class MonsterGroup;

/// Holds the spawn points of a chapter, and sends a zone's waves to them.
class MonsterGroupRoot : public Component {
public:
    /// Lays out the points that the chapter's zones use, and finds where the player starts.
    void SetChapter(int32_t zoneType, int32_t chapter);
    void SetStage(const Shared<_TABLE_ZONE>& tblZone);
    /// Counts from 1. Gives whether it is the boss's wave.
    bool SetWave(int32_t wave);
    int32_t WaveCount() const { return static_cast<int32_t>(listMonstCount.size()); }

    Vec3 playerPosition;
    SharedList<WaveData> listWaveData;
    /// Of each wave.
    SharedList<int32_t> listMonstCount;

private:
    Ref<MonsterGroup> FindGroup(int32_t zoneGroupID) const;

    /// Grows to what the largest chapter needs.
    std::vector<Ref<MonsterGroup>> monsterGroups;

    REFLECT(MonsterGroupRoot, Component);
};
