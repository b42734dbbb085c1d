#pragma once

#include "engine/Prelude.h"

struct ExceedStage;
struct OwnedSkill;

/// A skill's description with its numbers filled in. Each is empty where the tables lack the rows for it.
namespace SkillText {

/// Now, or after the next step, in which case the numbers that grow are green.
enum class When { Now, Next };

/// By its level and transcends.
std::string Enchanted(const OwnedSkill& skill, When when);
std::string Exceeded(const ExceedStage& stage, When when);
/// Whichever of the two counts now.
std::string Current(const OwnedSkill& skill);

/// With the ability's scale and unit, or as a plain number for an unknown one.
std::string AbilityAmount(int32_t abilityID, double value, When when = When::Now);

} // namespace SkillText
