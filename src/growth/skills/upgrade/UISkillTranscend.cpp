/*
 * Draws a skill's stars and present description, and sells the next star if it is due. Otherwise
 * it points to the enchant popup, or shows that the last star is reached.
 */
#include "growth/skills/upgrade/UISkillTranscend.h"

#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "growth/skills/SkillRequests.h"
#include "growth/skills/details/SkillText.h"
#include "growth/skills/upgrade/UISkillEnchant.h"
#include "tables/Localize.h"

DEFINE_TYPE(UISkillTranscend);

void UISkillTranscend::Clear() {
    SkillPopup::Clear();
    txtInfo->SetText("");
}

void UISkillTranscend::Draw(const OwnedSkill& skill) {
    // With nTranscend at 2, the stars at index 0 and 1 light up and the others go dark.
    for (int32_t i = 0; i < std::ssize(goStars); ++i)
        goStars[i]->SetActive(i < skill.record->nTranscend);
    txtInfo->SetText(SkillText::Enchanted(skill, SkillText::When::Now));
    txtMessage->SetText(Localize(skill.IsPassive() ? "UI_Skill_String16" : "UI_Skill_String15"));

    // The next row is used here without a check, so IsTranscendDue may be true only where
    // NextTranscend exists.
    if (skill.IsTranscendDue())
        SetMaterialData(skill.NextTranscend()->Material);
    else if (skill.NextTranscend())
        ShowOtherStepFirst();
    else
        ShowMaxLevel();
}

void UISkillTranscend::Request(uint32_t skillID) {
    SkillRequests::RequestSkillTranscend(skillID, Bind(this, &UISkillTranscend::OnTranscended));
}

void UISkillTranscend::OnTranscended(bool succeeded) {
    if (succeeded)
        fxTranscend->Play();
    UpdateWithSkillWindow();
}

void UISkillTranscend::OpenOther(uint32_t skillID) {
    OpenFor<UISkillEnchant>(skillID);
}
