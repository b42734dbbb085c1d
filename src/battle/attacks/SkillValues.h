#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

/// The columns that a limit break replaces.
struct SkillValues {
    /// Those of the limit break if there is one, else the skill's own; zeros without either.
    static SkillValues Of(const Shared<_TABLE_SKILL>& skill, const Shared<_TABLE_SKILL_EXCEEDLIMITS>& limitBreak);

    float castRange = 0;
    float applyRange = 0;
    float applyDegree = 0;
    float applyInterval = 0;
    int32_t applyCount = 0;
    /// In percent of the attacker's damage.
    int32_t damage = 0;
    float duration = 0;
    float speed = 0;
    uint32_t auraID = 0;
    uint32_t passiveID = 0;
};

/// The skills that have a launch or a motion of their own.
namespace SpecialSkill {

constexpr uint32_t kFan = 6000;
constexpr uint32_t kVolley = 7000;
constexpr uint32_t kSpiral = 10000;
/// A volley whose projectiles are not turned with the caster.
constexpr uint32_t kShower = 20000;

constexpr bool IsVolley(uint32_t id) {
    return id == kVolley || id == kShower;
}

} // namespace SpecialSkill
