/*
 * Draws one line of the list of granted abilities: its level, its text, and a check mark and
 * colour that tell whether the level is reached.
 */
#include "growth/skills/details/UISkillRetainInfo.h"

#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "growth/skills/details/SkillText.h"
#include "growth/stats/AbilityValue.h"
#include "tables/Localize.h"
#include "tables/rows/hero/AbilityRows.h"

DEFINE_TYPE(UISkillRetainInfo);

void UISkillRetainInfo::SetData(int32_t level, bool isAhead, int32_t abilityID, int32_t abilityValue) {
    const auto ability = TableHelper::FindAbilityOrder(abilityID);
    const std::string text = Localize("UI_Skill_Explanation71", ability ? ability->AbilityName() : "",
                                      SkillText::AbilityAmount(abilityID, abilityValue));
    tglActivate->SetIsOn(!isAhead);
    txtInfo->SetColor(isAhead ? AbilityValue::colorImpossible : AbilityValue::colorActivated);
    // Colour tags within the text would override the grey of the whole line, so a line that is
    // still ahead loses them.
    txtInfo->SetText(isAhead ? GetTagRemovedText(text) : text);
    txtLevel->SetText(Localize("UI_Skill_String73", level));
}

std::string UISkillRetainInfo::GetTagRemovedText(std::string_view text) {
    std::string kept;
    bool isInTag = false;
    for (const char c : text) {
        // The closing '>' is dropped with its tag, but one outside a tag is kept: "a<b>c > d"
        // becomes "ac > d".
        if (isInTag || c == '<')
            isInTag = c != '>';
        else
            kept += c;
    }
    return kept;
}
