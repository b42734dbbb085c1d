/*
 * Shows one skill in three tabs and fills a tab only when it is first looked at. SetData with a
 * record stores the skill, marks the tabs as unfilled, picks one through TabToShow and hands it to
 * OnClickInfo, as a click would. OnClickInfo switches the panels, remembers the choice and has the
 * private SetData fill the panel.
 */
#include "growth/skills/details/UISkillInfo2.h"

#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "growth/skills/details/SkillText.h"
#include "growth/skills/details/UISkillRetainInfo.h"
#include "growth/stats/AbilityValue.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "ui/Controls.h"

DEFINE_TYPE(UISkillInfo2);

using Controls::SetActive;

namespace {

/// Only every so many levels may grant an ability.
constexpr int32_t kRetainStep = 5;

struct Retained {
    int32_t level = 0;
    int32_t abilityID = 0;
    int32_t value = 0;
};

std::vector<Retained> RetainedAbilities(uint32_t skillID, auto& levels) {
    std::vector<Retained> abilities;
    // Row IDs come from a made-up record, so no owned skill is needed. The loop tries levels 5,
    // 10, 15 and so on, skips rows without an ability, and ends at the first level that has no
    // row.
    Zelqor::Struct::_SKILL_DATA at{.nSkillID = skillID, .nLevel = kRetainStep};
    for (; const auto row = levels.Find(at.EnchantID()); at.nLevel += kRetainStep)
        if (row->dwRetentionAbility != 0)
            abilities.push_back({at.nLevel, row->dwRetentionAbility, row->dwAbilityValue});
    return abilities;
}

std::string HowToActivate(const OwnedSkill& skill) {
    return skill.IsRune() ? Localize("UI_Skill_String37") + Localize(skill.row->szDropDescription)
                          : Localize("UI_Skill_String8");
}

std::string BaseText(const OwnedSkill& skill) {
    std::string text = skill.IsActivated() ? "" : HowToActivate(skill) + "\n\n";
    text += SkillText::Current(skill);
    if (skill.Tab() == kActiveSkills)
        text += "\n\n" + Localize("UI_Skill_String1", skill.row->dwCoolTime);
    else if (skill.IsRune() && skill.IsActivated())
        text += "\n\n" + Localize("UI_Skill_String38");
    return text;
}

} // namespace

void UISkillInfo2::SetData(const OwnedSkill::Record& skillData) {
    skill = OwnedSkill::Of(skillData);
    // For a record without a skill the panels stay as they are, and OnClickInfo ignores clicks
    // until the next valid record.
    if (!skill)
        return;
    // Must come before OnClickInfo, or a tab filled for the previous skill would keep its
    // contents.
    setData.fill(false);
    tglInfo.at(kRetained)->SetInteractable(!skill.IsPassive());
    SetActive(tglInfo.at(kExceed), skill.Tab() == kActiveSkills);
    tglInfo.at(kExceed)->SetInteractable(skill.HasExceeded());

    const Tab tab = TabToShow();
    tglInfo.at(tab)->SetIsOnSilently(true);
    OnClickInfo(tab);
}

UISkillInfo2::Tab UISkillInfo2::TabToShow() const {
    // A remembered exceed choice goes before a remembered retained one. Each counts only if this
    // skill offers that tab; otherwise the description shows.
    if (selectedExceedInfo && skill.HasExceeded())
        return kExceed;
    return selectedRetainInfo && !skill.IsPassive() ? kRetained : kBase;
}

void UISkillInfo2::OnClickInfo(int32_t tab) {
    if (!skill)
        return;
    SetActive(txtBaseInfo, tab == kBase);
    SetActive(goRetainInfo, tab == kRetained);
    SetActive(goExceedLimitsInfo, tab == kExceed);
    scrollRect->SetScrollOffset(Vec2{});
    // A passive offers no choice, so looking at one does not undo the player's.
    if (!skill.IsPassive())
        selectedRetainInfo = tab == kRetained;
    selectedExceedInfo = tab == kExceed;
    SetData(tab);
}

void UISkillInfo2::SetData(int32_t tab) {
    // Marks the tab as filled and reads the old mark in one step, so coming back to a tab does not
    // rebuild it.
    if (std::exchange(setData.at(tab), true))
        return;
    if (tab == kBase)
        txtBaseInfo->SetText(BaseText(skill));
    else if (tab == kRetained)
        FillRetained();
    else
        FillExceed();
}

void UISkillInfo2::FillRetained() {
    TableManager& tables = TableManager::instance();
    const auto abilities = skill.IsRune() ? RetainedAbilities(skill.row->dwID, tables.mTableSkillEnchantRS)
                                          : RetainedAbilities(skill.row->dwID, tables.mTableSkillEnchant);
    listRetainInfo.Fill(baseRetainInfo, abilities, [&](UISkillRetainInfo& line, const Retained& ability) {
        // At skill level 7 the line for level 5 is active and the one for level 10 is greyed out.
        line.SetData(ability.level, skill.record->nLevel < ability.level, ability.abilityID, ability.value);
    });
}

void UISkillInfo2::FillExceed() {
    listExceedLimitInfo.Fill(baseExceedLimitInfo, skill.Exceed().Effects(),
                             [](AbilityValue& line, const _OWNED_EFFECT& effect) {
                                 line.SetAbilityValue(effect.dwAbilityID, effect.dwAbilityNum);
                             });
}
