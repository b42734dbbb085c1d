/*
 * Joins the step tables with the levels in the player's record, and keeps no state of its own. A
 * step's type picks the price table and the currency, and its dworder is the slot both in a price
 * row and in the player's list of levels. GetLevelupInfo() adds up prices through FindLevel(), and
 * CanAffordNext() compares such a sum with the player's balance.
 */
#include "growth/steps/GrowthSteps.h"

#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/hero/GrowthRows.h"

using namespace Zelqor::Enum;

namespace GrowthSteps {

namespace {

/// The player's levels of all steps of this one's type; absent if the record has none.
SharedList<uint32_t> LevelsBeside(const GrowthStep& step) {
    const auto& growth = CurrentPlayer().GrowthData;
    const auto levels = growth ? growth->Growth.At(step->dwsteptype) : nullptr;
    return levels ? levels->nGrowthLevel : nullptr;
}

std::optional<LevelInfo> EntryOf(const auto& row, int32_t slot) {
    if (!row || !row->Growth.Has(slot))
        return std::nullopt;
    return LevelInfo{.ability = row->Growth[slot].dwability, .price = row->Growth[slot].fPriceValue};
}

ePOINT Currency(const GrowthStep& step) {
    return step->dwsteptype == GROWTHTYPE_GOLD ? GOLD : step->dwsteptype == GROWTHTYPE_EXP ? STAT_POINT : STAT_POINT2;
}

} // namespace

// Only a missing id ends the run, not the first id of the next run, so callers still filter by
// type.
SharedList<GrowthStep> RunFrom(uint32_t firstID) {
    SharedList<GrowthStep> steps;
    for (uint32_t id = firstID; const GrowthStep step = TableManager::instance().mTableStepOrder.Find(id); ++id)
        steps.Add(step);
    return steps;
}

int32_t Level(const GrowthStep& step) {
    // A stored level above 2147483647 does not fit the result and counts as 0.
    const uint32_t level = LevelsBeside(step).At(step->dworder);
    return std::in_range<int32_t>(level) ? static_cast<int32_t>(level) : 0;
}

void SetLevel(const GrowthStep& step, uint32_t level) {
    LevelsBeside(step).TrySet(step->dworder, level);
}

bool IsAtMax(const GrowthStep& step) {
    return Level(step) >= step->dwmaxlevel;
}

std::optional<std::string> LockReason(const GrowthStep& step) {
    std::string reason;
    if (step->dwlimit != 0 && TableHelper::CheckContentLimit(step->dwlimit, reason) < 0)
        return reason;
    return std::nullopt;
}

std::optional<LevelInfo> FindLevel(const GrowthStep& step, int32_t level) {
    TableManager& tables = TableManager::instance();
    if (step->dwsteptype == GROWTHTYPE_GOLD)
        return EntryOf(tables.mTableStepMoney.Find(level), step->dworder);
    auto& table = step->dwsteptype == GROWTHTYPE_EXP ? tables.mTableStepExp : tables.mTableStepExp2;
    return EntryOf(table.Find(level), step->dworder);
}

// With level 95, a maximum of 100 and a unit of 10, this gives 5 levels and the sum of their
// prices, if the table has them all.
Chunk GetLevelupInfo(const GrowthStep& step, int32_t level, int32_t unit) {
    Chunk chunk;
    while (chunk.count < unit && level + chunk.count < step->dwmaxlevel) {
        const auto next = FindLevel(step, level + chunk.count + 1);
        if (!next)
            break;
        ++chunk.count;
        // On overflow the builtin leaves a wrapped sum, so the largest int64_t is returned and the
        // chunk cannot pass for cheap.
        if (__builtin_add_overflow(chunk.cost, next->price, &chunk.cost))
            return {chunk.count, std::numeric_limits<int64_t>::max()};
    }
    return chunk;
}

bool CanAffordNext(const GrowthStep& step) {
    const Chunk next = GetLevelupInfo(step, Level(step), 1);
    // An empty chunk costs 0 and would pass the comparison, hence the count.
    return next.count > 0 && CurrentPlayer().llPoint.At(Currency(step)) >= next.cost;
}

} // namespace GrowthSteps
