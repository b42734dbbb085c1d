/*
 * Finds the step that a kill count falls in, and starts a run by setting up the state that these
 * answers rest on. The queries about the current run read the live counter in GameData, while
 * GetBestStep reads the player's stored record; both end in StepHolding.
 */
#include "battle/stage/StageManager.h"
#include "flow/state/GameData.h"
#include "modes/rush/InterDungeonBreak.h"
#include "protocol/Extensions_Struct.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"

// What the battle asks of a run while it is on. Every query takes the first step, in key order, whose kill range
// holds the count.

namespace {

// Null when no range holds the count, which the callers turn into 0 or an empty text.
Shared<_TABLE_ZONEBREAKTHROUGHSTEP> StepHolding(int64_t kills) {
    return TableManager::instance().mTableZonebreakthroughstep.Values().Find(
        [kills](const auto& step) { return step->dwKillcountMin <= kills && kills <= step->dwKillcountMax; });
}

Shared<_TABLE_ZONEBREAKTHROUGHSTEP> CurrentStep() {
    return StepHolding(GameData::Inst()->nDieCount);
}

} // namespace

// The zone type alone is not enough, as it can still be the rush's once _Exit has been set.
bool InterDungeonBreak::IsRushDungeon() {
    return GameData::Inst()->zoneType == Zelqor::Enum::ZONETYPE_RUSH_DUNGEON && !_Exit;
}

std::string InterDungeonBreak::GetStep() {
    const auto step = CurrentStep();
    return step ? Format(TableHelper::GetLocalization("UI_Dungeon_string55"), step->dwStep) : std::string();
}

int32_t InterDungeonBreak::GetCurStep() {
    const auto step = CurrentStep();
    return step ? step->dwStep : 0;
}

int32_t InterDungeonBreak::GetBestStep() {
    return StepOf(
        Zelqor::Extensions_Struct::GetDungeonIndex(GameData::Inst()->UserData(), Zelqor::Enum::ZONETYPE_RUSH_DUNGEON));
}

int32_t InterDungeonBreak::StepOf(int64_t kills) {
    const auto step = StepHolding(kills);
    return step ? step->dwStep : 0;
}

std::string InterDungeonBreak::GetNextGoal() {
    const auto step = CurrentStep();
    const auto zone = step ? TableManager::instance().mTableZone.Find(step->dwStageZone_ID) : nullptr;
    if (!zone)
        return {};
    // A step ending at 200 kills gives 201 when its zone leads on to another, and 200 when it is
    // the last.
    return Format("{0}", int64_t{step->dwKillcountMax} + (zone->dwNextStage != 0 ? 1 : 0));
}

void InterDungeonBreak::StartRun(uint32_t zoneID, int32_t startKillCount) {
    _Exit = false;
    _InitTime = false;
    // The record and the counter are set before the stage change, so both are in place when the
    // new zone begins.
    _RecordAtStart =
        Zelqor::Extensions_Struct::GetDungeonIndex(GameData::Inst()->UserData(), Zelqor::Enum::ZONETYPE_RUSH_DUNGEON);
    GameData::Inst()->nDieCount = startKillCount;
    if (StageManager::Inst)
        StageManager::Inst->StageChange(zoneID);
}
