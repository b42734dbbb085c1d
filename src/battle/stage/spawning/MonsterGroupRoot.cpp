/*
 * Turns table rows into spawn points and waves. SetChapter assigns the points, SetStage loads the
 * waves of one zone, and SetWave hands a wave's entries to the points by group ID, then chains and
 * arms them. They are to be called in that order, as an entry whose group has no point is passed
 * over in silence.
 */
#include "battle/stage/spawning/MonsterGroupRoot.h"

#include "battle/stage/spawning/MonsterGroup.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"

DEFINE_TYPE(MonsterGroupRoot);

namespace {

constexpr int32_t kOneAfterAnother = 1;
/// The player's point is the first of the hundred that the chapter's points are numbered in.
constexpr uint32_t kGroupsPerChapter = 100;

} // namespace

void MonsterGroupRoot::SetChapter(int32_t zoneType, int32_t chapter) {
    // Points left over from a larger chapter stay hidden with group ID 0, which FindGroup refuses
    // to match.
    for (const Ref<MonsterGroup>& point : monsterGroups)
        point->Reset();

    auto& groups = TableManager::instance().mTableZoneGroup;
    size_t used = 0;
    for (const int32_t id : TableHelper::LineupZoneGroup(zoneType, chapter)) {
        const auto group = groups.Find(id);
        if (!group)
            continue;
        if (used == monsterGroups.size())
            monsterGroups.push_back(SceneObject::Create("MonsterGroup", Object())->AddComponent<MonsterGroup>());
        monsterGroups[used++]->SetZoneGroup(*group);
    }
    if (used == 0)
        return;
    // Integer division drops the last two digits: a first point 190111 leads to 190100. If that
    // row is missing, the old position stays.
    if (const auto start = groups.Find(monsterGroups[0]->ZoneGroupID() / kGroupsPerChapter * kGroupsPerChapter))
        playerPosition = {start->fCoordinateX, start->fCoordinateY, start->fCoordinateZ};
}

void MonsterGroupRoot::SetStage(const Shared<_TABLE_ZONE>& tblZone) {
    TableHelper::GetStageWaveData(tblZone, listWaveData, listMonstCount);
}

bool MonsterGroupRoot::SetWave(int32_t wave) {
    // Wave 0 and numbers past the last change nothing.
    if (!InRange(wave - 1, listWaveData.size()))
        return false;
    const WaveData& data = listWaveData[wave - 1];

    std::vector<Ref<MonsterGroup>> points;
    for (const GroupData& entry : data.groupDatas) {
        if (const Ref<MonsterGroup> point = FindGroup(entry.zoneGroup)) {
            point->SetZoneMonster(entry.delay, entry.monster, entry.quantity);
            // Each point once: one that came round again would wait for a point that waits for it.
            if (std::ranges::find(points, point) == points.end())
                points.push_back(point);
        }
    }
    // Chaining and arming wait until the entries are handed out, since SetZoneMonster sets a point
    // back to idle and clears its predecessor. With points A, B and C one after another, A starts
    // at once, B waits until A's monsters are gone, and C waits for B's.
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0 && data.summonType == kOneAfterAnother)
            points[i]->SetPrecedeGroup(points[i - 1]);
        points[i]->Arm();
    }
    return data.boss;
}

Ref<MonsterGroup> MonsterGroupRoot::FindGroup(int32_t zoneGroupID) const {
    for (const Ref<MonsterGroup>& point : monsterGroups)
        if (zoneGroupID != 0 && std::cmp_equal(point->ZoneGroupID(), zoneGroupID))
            return point;
    return {};
}
