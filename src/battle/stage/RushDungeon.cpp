/*
 * Tracks a rush dungeon run through shared static flags and the kill count in the game data. Enter
 * resets the flags and stores the count before it changes the stage; the step and the next goal
 * are then worked out from that count whenever they are asked for.
 */
#include "battle/stage/RushDungeon.h"

#include "battle/stage/StageManager.h"
#include "flow/state/GameData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"

namespace {

Shared<_TABLE_ZONEBREAKTHROUGHSTEP> CurrentStep() {
    const int32_t kills = GameData::Inst()->nDieCount;
    // Both bounds are inclusive. A count outside every range finds no step, and the texts come out
    // empty.
    return TableManager::instance().mTableZonebreakthroughstep.Values().Find(
        [kills](const auto& step) { return step->dwKillcountMin <= kills && kills <= step->dwKillcountMax; });
}

} // namespace

bool RushDungeon::IsRushDungeon() {
    return GameData::Inst()->zoneType == Zelqor::Enum::ZONETYPE_RUSH_DUNGEON && !_Exit;
}

void RushDungeon::Enter(uint32_t zoneID, int32_t killCount) {
    _Exit = false;
    _InitTime = false;
    GameData::Inst()->nDieCount = killCount;
    if (StageManager::Inst)
        StageManager::Inst->StageChange(zoneID);
}

std::string RushDungeon::GetStep() {
    const auto step = CurrentStep();
    return step ? Format(TableHelper::GetLocalization("UI_Dungeon_string55"), step->dwStep) : std::string();
}

std::string RushDungeon::GetNextGoal() {
    const auto step = CurrentStep();
    const auto zone = step ? TableManager::instance().mTableZone.Find(step->dwStageZone_ID) : nullptr;
    if (!zone)
        return {};
    // A step ending at 50 kills shows 51 if its zone has a next stage, and 50 if it is the last.
    // Widening first keeps the addition from overflowing.
    return Format("{0}", int64_t{step->dwKillcountMax} + (zone->dwNextStage != 0 ? 1 : 0));
}
