#include "engine/time/Time.h"
#include "flow/state/GameData.h"
#include "flow/state/StateHooks.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/arcana/FormulaData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"

using namespace Zelqor;
using namespace Zelqor::Struct;

namespace {

constexpr std::string_view kReload = "ReloadArcanaMineData";
/// Keeps a job that the server has not finished yet from being asked about at once.
constexpr double kOverdueSeconds = 5;
/// A job whose end does not read, or that the server keeps reporting as overdue, would otherwise reload the base
/// with every reply: timed reloads keep this far apart.
constexpr double kReloadSpacing = 5;

bool HasRoom(const _MINE_DATA& mine) {
    const auto row = TableManager::instance().mTableMine.Find(mine.GetTableID());
    return row && mine.nSave < row->dwMaxStorage;
}

std::optional<TimeSpan> UntilFirstJobEnds(const _ARCANAMINE_DATA& base) {
    std::optional<TimeSpan> first;
    const auto consider = [&](const auto& jobs, auto isRunning) {
        for (const auto& job : jobs)
            if (job && isRunning(*job) && (!first || job->GetRemainTime() < *first))
                first = job->GetRemainTime();
    };
    consider(base.WorkShop, [](const auto& workshop) { return workshop.eMakingState == Enum::eRECIPESTATE_MAKING; });
    consider(base.Mine, HasRoom);
    if (base.Barrack)
        consider(base.Barrack->SoldierRecruit,
                 [](const auto& slot) { return slot.eRecruitState == Enum::eSOLDIERRECRUITSTATE_ING; });
    return first;
}

} // namespace

void GameData::UpdateArcanaData(Shared<_ARCANAMINE_DATA> value) {
    arcanaData = std::move(value);
    if (!FormulaData)
        FormulaData = MakeShared<_FORMULA_DATA>();
    ReserveLoadArcanaData();
}

void GameData::ReserveLoadArcanaData() {
    CancelInvoke(kReload);
    if (const auto wait = arcanaData ? UntilFirstJobEnds(*arcanaData) : std::nullopt) {
        const double seconds = wait->TotalSeconds();
        double delay = seconds < 0 ? std::max(seconds + kOverdueSeconds, 0.0) : seconds;
        if (lastTimedReload)
            delay = std::max(delay, *lastTimedReload + kReloadSpacing - Time::Scaled());
        Invoke(kReload, static_cast<float>(delay));
    }
}

void GameData::ReloadArcanaMineData() {
    lastTimedReload = Time::Scaled();
    StateHooks::loadMine();
}
