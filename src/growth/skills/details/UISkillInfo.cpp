#include "growth/skills/details/UISkillInfo.h"

#include "growth/skills/SkillSlot.h"
#include "growth/skills/details/UISkillInfo2.h"
#include "tables/Localize.h"
#include "ui/Controls.h"

DEFINE_TYPE(UISkillInfo);

namespace {

// What an awakening and a group are added to, for the numbers in the keys of their names.
constexpr int64_t kAwakeningNames = 5;
constexpr int64_t kGroupNames = 1;

/// Empty for the value 0.
std::string NameOf(std::string_view keyPattern, int64_t first, int32_t value) {
    return value != 0 ? Localize(Format(keyPattern, first + value)) : "";
}

} // namespace

void UISkillInfo::SetSkillData(const Shared<Zelqor::Struct::_SKILL_DATA>& skillData) {
    using Controls::SetPlateText;
    skillSlot->SetSkillData(skillData, false);
    SetPlateText(textExceedLimits, skillData->nLimit != 0 ? Localize("UI_Skill_String68", skillData->nLimit) : "");
    SetPlateText(textSkillAwake, NameOf("UI_Skill_string{0}", kAwakeningNames, skillData->nAwake));
    if (skillSlot->tblSkill)
        SetPlateText(textSkillType, NameOf("UI_Skill_String{0}", kGroupNames, skillSlot->tblSkill->dwGroup));
    if (uiSkillInfo2)
        uiSkillInfo2->SetData(skillData);
}
