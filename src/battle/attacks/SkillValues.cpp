/*
 * Flattens either of two table rows into one plain struct. A single template reads both row types,
 * so it depends on their columns having the same names.
 */
#include "battle/attacks/SkillValues.h"

#include "tables/rows/hero/SkillRows.h"

namespace {

SkillValues Read(const auto& row) {
    return {.castRange = row.fCastRange,
            .applyRange = row.fApplyRange,
            .applyDegree = static_cast<float>(row.dwApplyDegree),
            .applyInterval = row.fApplyInterval,
            .applyCount = row.dwApplyCount,
            .damage = row.dwDamage,
            .duration = row.fDurationTime,
            .speed = row.fSpeed,
            .auraID = row.aura1dwID,
            .passiveID = row.dwpassiveID};
}

} // namespace

SkillValues SkillValues::Of(const Shared<_TABLE_SKILL>& skill, const Shared<_TABLE_SKILL_EXCEEDLIMITS>& limitBreak) {
    // The limit break's row wins whole: a zero in it is not filled in from the skill.
    if (limitBreak)
        return Read(*limitBreak);
    return skill ? Read(*skill) : SkillValues();
}
