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
        Invoke(kReload, static_cast<float>(seconds < 0 ? std::max(seconds + kOverdueSeconds, 0.0) : seconds));
    }
}

void GameData::ReloadArcanaMineData() {
    StateHooks::loadMine();
}
