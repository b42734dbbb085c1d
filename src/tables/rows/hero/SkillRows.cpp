/*
 * Looks up the texts of skills, passives and auras, and rolls whether a passive launches.
 */
#include "tables/rows/hero/SkillRows.h"

#include "engine/base/Random.h"
#include "tables/TableHelper.h"

std::string _TABLE_SKILL::RetentionInfo::Description() const {
    return TableHelper::GetLocalization(szDescription);
}

std::string _TABLE_SKILL::Name() const {
    return TableHelper::GetLocalization(szName);
}

std::string _TABLE_SKILL::Description() const {
    return TableHelper::GetLocalization(szDescription);
}

std::string _TABLE_SKILL_EXCEEDLIMITS::Name() const {
    return TableHelper::GetLocalization(szName);
}

std::string _TABLE_SKILL_EXCEEDLIMITS::Description() const {
    return TableHelper::GetLocalization(szDescription);
}

std::string _TABLE_PASSIVE::Name() const {
    return TableHelper::GetLocalization(szName);
}

std::string _TABLE_AURA::Name() const {
    return TableHelper::GetLocalization(szName);
}

bool _TABLE_PASSIVE::EnableLaunch() const {
    constexpr int32_t kCertain = 100;
    // The comparison is strict, so a rate of 30 launches on rolls from 0 to 29, and a rate of 0
    // never does. Each call rolls anew, so ask once for each chance to launch.
    return dwLaunchRate >= kCertain || Random::Range(0, kCertain) < dwLaunchRate;
}
