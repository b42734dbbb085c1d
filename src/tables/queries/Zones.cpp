/*
 * Answers questions about zones from the loaded tables: which chapter and stage an id means, which
 * skill deck and ticket icon a zone type uses, which monster groups and waves a zone summons, and
 * which raid season is on or comes next. Waves are resolved in steps, from a zone to its group
 * roots, from a root to its summon groups, and from each of those to a monster row. A missing row
 * along the way leaves that part out instead of failing. The zone lookups only read the tables,
 * but the season lookup also fills in dates on the shared schedule rows.
 */
#include "flow/state/GameData.h"
#include "tables/TableHelper.h"
#include "tables/queries/Sources.h"
#include "tables/rows/world/ContestRows.h"
#include "tables/rows/world/ZoneRows.h"

using namespace QuerySources;
using namespace Zelqor::Enum;

namespace {

/// The group roots of a zone's waves, without the boss's.
std::vector<int32_t> WaveRoots(const _TABLE_ZONE& zone) {
    // The smaller of the wave limit and the list's length bounds the loop, and zeros are dropped.
    // With a limit of 3 and roots 11, 0, 12, 13 the result is 11, 12, so a position here need not
    // match the one in the row.
    std::vector<int32_t> roots;
    for (int32_t i = 0; i < std::min(zone.dw_WaveMax, zone.dwSummonsGroupRoot.Count()); ++i)
        if (zone.dwSummonsGroupRoot[i] != 0)
            roots.push_back(zone.dwSummonsGroupRoot[i]);
    return roots;
}

} // namespace

std::pair<int32_t, int32_t> TableHelper::GetChapterStage(int32_t zoneID) {
    // The last two digits of the id play no part: 1203405 gives chapter 12 and stage 34.
    return {zoneID / 100000, zoneID % 100000 / 100};
}

eSKILLDECKSLOT TableHelper::GetSkillDeck(int32_t type) {
    switch (type) {
    case ZONETYPE_PROMOTE_DUNGEON: return SKILLDECKSLOT_DUNGEON_1;
    case ZONETYPE_MERCENARY_DUNGEON_1:
    case ZONETYPE_MERCENARY_DUNGEON_2:
    case ZONETYPE_MERCENARY_DUNGEON_3: return SKILLDECKSLOT_DUNGEON_2;
    case ZONETYPE_ENCHANT_DUNGEON: return SKILLDECKSLOT_DUNGEON_3;
    case ZONETYPE_PET_DUNGEON: return SKILLDECKSLOT_DUNGEON_4;
    case ZONETYPE_TREASURE_DUNGEON: return SKILLDECKSLOT_DUNGEON_5;
    case ZONETYPE_EMBLEM_DUNGEON: return SKILLDECKSLOT_DUNGEON_6;
    case ZONETYPE_PATTERN_DUNGEON: return SKILLDECKSLOT_DUNGEON_7;
    case ZONETYPE_RUSH_DUNGEON: return SKILLDECKSLOT_DUNGEON_8;
    case ZONETYPE_1VS1_PVP: return SKILLDECKSLOT_1VS1_PVP;
    case ZONETYPE_RAID: return SKILLDECKSLOT_RAID;
    case ZONETYPE_GUILD_DUNGEON: return SKILLDECKSLOT_DUNGEON_12;
    case ZONETYPE_GUILD_BOSS: return SKILLDECKSLOT_DUNGEON_13;
    case ZONETYPE_NEW_TREASURE_DUNGEON: return SKILLDECKSLOT_DUNGEON_14;
    case ZONETYPE_BATTLE_CONJURANT_1:
    case ZONETYPE_BATTLE_CONJURANT_2:
    case ZONETYPE_BATTLE_CONJURANT_3: return SKILLDECKSLOT_DUNGEON_15;
    case ZONETYPE_DUNGEONMASTER: return SKILLDECKSLOT_DUNGEON_16;
    // Every type without a case of its own shares the first zone deck.
    default: return SKILLDECKSLOT_ZONE_1;
    }
}

int32_t TableHelper::GetTicketIcon(int32_t type) {
    switch (type) {
    case ZONETYPE_ENCHANT_DUNGEON: return 4000021;
    case ZONETYPE_PET_DUNGEON: return 4000022;
    case ZONETYPE_EMBLEM_DUNGEON: return 4000023;
    case ZONETYPE_PATTERN_DUNGEON: return 4000024;
    case ZONETYPE_1VS1_PVP: return 4000031;
    case ZONETYPE_RAID: return 4000032;
    // 0 tells the caller that the type has no ticket icon here.
    default: return 0;
    }
}

SharedList<int32_t> TableHelper::LineupZoneGroup(int32_t zoneType, int32_t chapter) {
    // The set merges groups that several zones or waves share, and makes the result ascending.
    std::set<int32_t> groups;
    for (const auto& zone : Tables().mTableZone.Values()) {
        if (zone->dwZoneType != zoneType || zone->dwZoneChapter != chapter)
            continue;
        std::vector<int32_t> roots = WaveRoots(*zone);
        // The boss root may be 0 or unknown; the lookup below then adds nothing.
        roots.push_back(zone->dwSummonsGroupRootBoss);
        for (const int32_t id : roots)
            if (const auto root = Tables().mTableZoneGroupRoot.Find(id))
                groups.insert(root->dwSummonGroup.begin(), root->dwSummonGroup.end());
    }
    // Zeros are unused places in the group lists, not groups.
    groups.erase(0);
    return std::vector<int32_t>(groups.begin(), groups.end());
}

void TableHelper::GetStageWaveData(const Shared<_TABLE_ZONE>& tblZone, SharedList<WaveData>& listWave,
                                   SharedList<int32_t>& listCount) {
    // Both lists are emptied before the null check, so a missing zone doesn't leave the last
    // zone's waves behind.
    listWave.Clear();
    listCount.Clear();
    if (!tblZone)
        return;
    for (const int32_t root : WaveRoots(*tblZone))
        listWave.Add(GetWaveData(root, false));
    if (tblZone->dwSummonsGroupRootBoss != 0)
        listWave.Add(GetWaveData(tblZone->dwSummonsGroupRootBoss, true));
    // Counts are taken from the finished wave list, so both lists have the same length and order,
    // with the boss last.
    for (const WaveData& wave : listWave)
        listCount.Add(wave.GetQuantity());
}

WaveData TableHelper::GetWaveData(int32_t groupRoot, bool boss) {
    WaveData wave{.boss = boss};
    const auto root = Tables().mTableZoneGroupRoot.Find(groupRoot);
    // An unknown root still gives a wave, with its boss flag set but no groups.
    if (!root)
        return wave;
    wave.summonType = root->dwSummonType;
    // Group and monster ids are paired by position, and the first monster id of 0 ends the list
    // even if more follow.
    for (int32_t i = 0; i < root->dwSummonGroup.Count() && root->dwSummonMonster.At(i) != 0; ++i) {
        const auto monsters = Tables().mTableZoneMonster.Find(root->dwSummonMonster[i]);
        // There is no length check here: the loop counts on `At` giving 0 past the end. An unknown
        // monster row skips only its own group.
        for (int32_t j = 0; monsters && monsters->dwWaveMonster.At(j) != 0; ++j)
            wave.groupDatas.push_back({.delay = root->fSummonTime,
                                       .zoneGroup = root->dwSummonGroup[i],
                                       .monster = monsters->dwWaveMonster[j],
                                       .quantity = monsters->dwValue.At(j)});
    }
    return wave;
}

std::pair<Shared<_TABLE_RAID2_SCHEDULE>, Shared<_TABLE_RAID2_SCHEDULE>> TableHelper::FindRaid2Schedule() {
    const DateTime now = GameData::Inst()->GetServerDateTimeNow();
    Shared<_TABLE_RAID2_SCHEDULE> current, next;
    for (const auto& season : Tables().mTableRaid2Schedule.Values()) {
        // Start and end times must be filled before they are compared below.
        season->UpdateDateTime();
        // If seasons overlap, the first in table order wins.
        if (!current && season->IsGoingOn(now))
            current = season;
        // Keeps the earliest start that is still ahead, whatever the row order. Either half of the
        // result may be empty.
        if (season->startTime > now && (!next || season->startTime < next->startTime))
            next = season;
    }
    return {current, next};
}
