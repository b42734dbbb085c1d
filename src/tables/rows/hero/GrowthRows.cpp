/*
 * Supplies the names of growth steps and emblems, and a pattern's ability for its season.
 */
#include "tables/rows/hero/GrowthRows.h"

#include "tables/TableHelper.h"

std::string _TABLE_STEP_ORDER::StepName() const {
    return TableHelper::GetLocalization(szstepName);
}

std::string _TABLE_EMBLEM::Name() const {
    return TableHelper::GetLocalization(szItemName);
}

int32_t _TABLE_PATTERN::dwAbilityIndex() const {
    // Season 1 reads entry 0. Widening first keeps the subtraction from overflowing.
    return dwAbility.At(int64_t{dwSeason} - 1).index;
}

int32_t _TABLE_PATTERN::dwAbilityCount() const {
    return dwAbility.At(int64_t{dwSeason} - 1).count;
}
