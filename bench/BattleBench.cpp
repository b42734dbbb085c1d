#include "battle/stage/StageManager.h"
#include "engine/time/Loop.h"
#include "support/Bench.h"
#include "support/BenchBattle.h"
#include "tables/rows/world/ZoneRows.h"

FIGURE("battle.scaling") {
    BeginBenchBattle();
    // Nobody dies, so the crowd gathers around the hero, which is the costliest case.
    StageManager::Inst->tblZone = MakeShared<_TABLE_ZONE>(_TABLE_ZONE{.fBalance = {1e15, 1}});
    const double few = SecondsPerBattleStep(20);
    return SecondsPerBattleStep(200) / few;
}

FIGURE("battle.speed") {
    BeginBenchBattle();
    return 1.0 / Loop::TargetFrameRate() / SecondsPerBattleStep(20);
}
