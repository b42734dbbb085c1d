/*
 * Fills the placeholders of a skill's description pattern with numbers from the tables. Current
 * picks Exceeded or Enchanted, and Enchanted picks the rune, passive or active builder. Each
 * builder finds the row of the skill's level, revises damage or passive values by the transcend
 * row, and passes the numbers that can grow through Marked, which makes them green for When::Next.
 */
#include "growth/skills/details/SkillText.h"

#include "growth/skills/OwnedSkill.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"

namespace SkillText {

namespace {

std::string Marked(const auto& value, When when) {
    return Format(when == When::Next ? "<color=\"green\">{0}</color>" : "{0}", value);
}

// The next level is found as the current ID plus one, so neighbouring levels of a skill need
// neighbouring IDs in the tables.
uint32_t EnchantID(const OwnedSkill& skill, When when) {
    return skill.record->EnchantID() + (when == When::Next ? 1 : 0);
}

// The transcend row is that of the skill as it stands, for When::Next too. Without such a row the
// value comes back unchanged.
float Transcended(const OwnedSkill& skill, float value) {
    if (const auto transcend = TableManager::instance().mTableSkillTranscend.Find(skill.record->TranscendID()))
        transcend->ApplyDamageRevision(value);
    return value;
}

std::string RuneText(const OwnedSkill& skill, When when) {
    const auto level = TableManager::instance().mTableSkillEnchantRS.Find(EnchantID(skill, when));
    if (!level)
        return "";
    const auto amount = [&](int32_t i) {
        return AbilityAmount(level->Ability.At(i).dwID, level->Ability.At(i).dwValue, when);
    };
    return Format(skill.row->Description(), amount(0), amount(1));
}

std::string PassiveText(const OwnedSkill& skill, When when) {
    const auto level = TableManager::instance().mTablePassive.Find(EnchantID(skill, when));
    if (!level)
        return "";
    const AbilityInfo ability = level->Ability.At(0);
    const float value = Transcended(skill, static_cast<float>(ability.dwValue));
    return Format(skill.row->Description(), AbilityAmount(ability.dwID, value, when));
}

std::string ActiveText(const OwnedSkill& skill, When when) {
    const _TABLE_SKILL& row = *skill.row;
    const auto level = TableManager::instance().mTableSkillEnchant.Find(EnchantID(skill, when));
    // Without a level row the damage of the skill row stands in, so an active skill still gets a
    // text where the other two kinds return an empty one.
    const float damage = Transcended(skill, level ? level->fDamage : static_cast<float>(row.dwDamage));
    return Format(row.Description(), Marked(damage, when), row.fDurationTime, row.dwApplyCount);
}

} // namespace

std::string Enchanted(const OwnedSkill& skill, When when) {
    if (skill.IsRune())
        return RuneText(skill, when);
    return skill.IsPassive() ? PassiveText(skill, when) : ActiveText(skill, when);
}

std::string Exceeded(const ExceedStage& stage, When when) {
    if (!stage)
        return "";
    const _TABLE_SKILL_EXCEEDLIMITS& limit = *stage.limit;
    return Format(limit.Description(), Marked(stage.Damage(), when), limit.fDurationTime, limit.dwApplyCount,
                  Marked(limit.dwExtraDamage, when), "");
}

std::string Current(const OwnedSkill& skill) {
    return skill.HasExceeded() ? Exceeded(skill.Exceed(), When::Now) : Enchanted(skill, When::Now);
}

std::string AbilityAmount(int32_t abilityID, double value, When when) {
    const auto ability = TableHelper::FindAbilityOrder(abilityID);
    return ability ? Marked(ability->GetString(value), when) : Marked(value, when);
}

} // namespace SkillText
