/*
 * Reads the player's level, experience and stat points of one track, and compares them with that
 * track's experience table. Experience is a running total: a row's dwExp_max is the total at which
 * its level is complete. Nothing is cached, so a call sees the record as it is then.
 */
#include "growth/steps/LevelTrack.h"

#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/hero/GrowthRows.h"

LevelTrack::Type LevelTrack::CurrentType() {
    return TableHelper::IsMaxLevel(CurrentPlayerLevel()) ? kAwakening : kNormal;
}

int64_t LevelTrack::Level() const {
    return CurrentPlayer().llPoint.At(LevelPoint());
}

int64_t LevelTrack::Exp() const {
    return CurrentPlayer().llPoint.At(isAwakening ? Zelqor::Enum::EXP2 : Zelqor::Enum::EXP);
}

int64_t LevelTrack::StatPoints() const {
    return CurrentPlayer().llPoint.At(StatPoint());
}

Shared<_TABLE_EXP> LevelTrack::Row(int64_t level) const {
    TableManager& tables = TableManager::instance();
    auto& table = isAwakening ? tables.mTableExp2 : tables.mTableExp;
    // Not Find(), since awakening begins at level 0.
    return std::in_range<uint32_t>(level) ? table.TryGetValue(static_cast<uint32_t>(level)) : nullptr;
}

bool LevelTrack::IsComplete(int64_t level) const {
    const auto row = Row(level);
    return row && Exp() >= row->dwExp_max;
}

float LevelTrack::Progress() const {
    const auto row = Row(Level());
    if (!row)
        return 0;
    if (Exp() >= row->dwExp_max)
        return 1;
    const auto previous = Row(Level() - 1);
    // With 100 for the level below, 300 for this one and 150 earned, progress is 50 / 200 = 0.25.
    // At level 0 there is no row for -1, and the start is 0.
    const int64_t start = previous ? previous->dwExp_max : 0;
    if (Exp() <= start)
        return 0;
    return static_cast<float>(Exp() - start) / static_cast<float>(row->dwExp_max - start);
}

bool LevelTrack::HasEarnedNext() const {
    return IsComplete(Level()) && Row(Level() + 1);
}

// From level 5 with 350 earned and totals of 100, 300 and 600 for levels 5 to 7, this gives 2,
// provided that levels 6 and 7 are open.
int32_t LevelTrack::LevelsToGain() const {
    int32_t count = 0;
    for (; IsComplete(Level() + count); ++count) {
        const auto next = Row(Level() + count + 1);
        if (!next || next->dwLevelOpen == 0)
            break;
    }
    return count;
}
