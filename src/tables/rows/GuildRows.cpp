/*
 * Looks up the text of a guild boss's damage step.
 */
#include "tables/rows/GuildRows.h"

#include "tables/TableHelper.h"

std::string _TABLE_GUILDBOSS_STEP_REWARD::DamageStep() const {
    return TableHelper::GetLocalization(szDamageStep);
}
