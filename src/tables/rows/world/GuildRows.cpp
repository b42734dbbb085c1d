/*
 * Translates the name of a guild boss step and combines its number and unit into one damage value.
 */
#include "tables/rows/world/GuildRows.h"

#include "core/GameUtils.h"
#include "tables/TableHelper.h"

std::string _TABLE_GUILDBOSS_STEP_REWARD::DamageStep() const {
    return TableHelper::GetLocalization(szDamageStep);
}

double _TABLE_GUILDBOSS_STEP_REWARD::Damage() const {
    return GameUtils::GetNumber(DamageStepMax, dwStandardUnit);
}
