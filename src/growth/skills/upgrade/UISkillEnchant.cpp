/*
 * Draws a skill beside its next step and sends the request for that step. Draw shows the present
 * state, then leaves the rest to DrawExceed or DrawEnchant, depending on whether the skill is at
 * its limit. Both store the kind of step in enchantType, which DrawCaptions reads for the labels
 * and Request reads to choose the server call. Each reply handler plays its effects and then
 * redraws this popup and the skill window.
 */
#include "growth/skills/upgrade/UISkillEnchant.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/UIRect.h"
#include "engine/world/particles/ParticleSystem.h"
#include "growth/skills/SkillRequests.h"
#include "growth/skills/upgrade/UISkillTranscend.h"
#include "tables/Localize.h"
#include "tables/rows/hero/AbilityRows.h"
#include "ui/Controls.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(UISkillEnchant);

using Controls::SetActive;
using SkillText::When;

namespace {

/// The button makes room for the success rate above it.
constexpr float kButtonHeightBelowRate = -15;

std::string EffectText(const _OWNED_EFFECT& effect, When when) {
    const auto ability = TableHelper::FindAbilityOrder(effect.dwAbilityID);
    if (!ability)
        return "";
    return ability->AbilityName() + " " + SkillText::AbilityAmount(effect.dwAbilityID, effect.dwAbilityNum, when);
}

void Announce(const Ref<ParticleSystem>& effect, std::string_view messageKey) {
    effect->Play();
    InterAttention::Set(Localize(messageKey));
}

} // namespace

void UISkillEnchant::ExceedLimitsInfo::SetInfo(const SharedList<_OWNED_EFFECT>& ownedEffect, When when) const {
    // The texts are set even when the group is hidden, so no ability of an earlier skill is left
    // in them.
    go->SetActive(static_cast<bool>(ownedEffect));
    for (size_t i = 0; i < txtInfo.size(); ++i)
        txtInfo[i]->SetText(EffectText(ownedEffect.At(i), when));
}

// Drawing

void UISkillEnchant::Clear() {
    SkillPopup::Clear();
    for (const Ref<Text>& label : {textLevel, textCurrentInfo, textNextInfo})
        label->SetText("");
    // Draw fills a group only when there is something to show, so both must start out hidden.
    for (const ExceedLimitsInfo& group : exceedLimitsInfo)
        group.SetInfo(nullptr, When::Now);
    ShowSuccessRate(std::nullopt);
}

void UISkillEnchant::Draw(const OwnedSkill& skill) {
    textLevel->SetText(Localize("IG_string_szText_17", skill.ShownLevel()));
    SetActive(textLevel, skill.ShownLevel() != 0);
    textCurrentInfo->SetText(SkillText::Current(skill));
    // A skill can count as exceeded while the tables have no stage for it, and then the group
    // stays hidden.
    if (skill.HasExceeded() && skill.Exceed())
        exceedLimitsInfo.front().SetInfo(skill.Exceed().Effects(), When::Now);

    if (skill.IsAtLimit())
        DrawExceed(skill);
    else
        DrawEnchant(skill);
    // Must come after the branch above, which sets the enchantType that the captions depend on.
    DrawCaptions();
}

void UISkillEnchant::DrawEnchant(const OwnedSkill& skill) {
    enchantType = Step::Enchant;
    const auto runeLevel = skill.NextRuneEnchant();
    // Null for a rune, so below, a set level also means that the skill is not a rune.
    const auto level = skill.IsRune() ? nullptr : skill.NextEnchant();
    textNextInfo->SetText(level || runeLevel ? SkillText::Enchanted(skill, When::Next) : Localize("UI_Skill_String54"));

    if (runeLevel) {
        ShowSuccessRate(runeLevel->dwRate);
        SetMaterialData(runeLevel->Material);
    } else if (level && skill.record->nTranscend >= level->dwTranscendenceLevel) {
        // Ordinary levels cost a single material and have no success rate, so the rate stays
        // hidden as Clear left it.
        SetMaterialData({_MATERIAL_DATA{level->dwResourceID, level->dwResourceCount}});
    } else if (level || (!skill.IsRune() && skill.IsTranscendDue())) {
        // The next level needs more stars than the skill has, say 3 where it has 2, or the levels
        // have run out and a transcend is due. Either way the transcend popup comes first.
        ShowOtherStepFirst();
    } else {
        ShowMaxLevel();
    }
}

void UISkillEnchant::DrawExceed(const OwnedSkill& skill) {
    // Set before the early return, so that the captions fit the step at the maximum too.
    enchantType = skill.IsLimitDue() ? Step::ExceedLimit : Step::ExceedEnchant;
    const ExceedStage next = skill.NextExceed();
    if (!next) {
        textNextInfo->SetText(Localize("UI_Skill_String54"));
        ShowMaxLevel();
        return;
    }
    textNextInfo->SetText(SkillText::Exceeded(next, When::Next));
    // The last group stands for the next stage, as the first one does for the present stage in
    // Draw.
    exceedLimitsInfo.back().SetInfo(next.Effects(), When::Next);
    SetMaterialData(next.Materials());
}

void UISkillEnchant::DrawCaptions() {
    const bool isLimit = enchantType == Step::ExceedLimit;
    txtTitle->SetText(Localize(isLimit ? "UI_Skill_String70" : "UI_Skill_String63"));
    txtMessage->SetText(Localize(isLimit ? "UI_Skill_String71" : "UI_Skill_String21"));
    txtButton->SetText(Localize(isLimit ? "UI_Skill_String67" : "IG_string_szText_20"));
    goArrow->SetActive(enchantType == Step::Enchant);
}

void UISkillEnchant::ShowSuccessRate(std::optional<int32_t> rate) {
    SetActive(textProbability, rate.has_value());
    if (rate)
        textProbability->SetText(Localize("IG_string_szText_121") + " " + Localize("IG_string_szText_122", *rate));
    // Only the height changes: -15 with a rate and 0 without. Clear passes no rate, which puts the
    // button back before each drawing.
    UIRect& button = btnUpgrade->Box();
    button.SetAnchoredPosition({button.AnchoredPosition().x, rate ? kButtonHeightBelowRate : 0});
}

// Requests and their replies

void UISkillEnchant::Request(uint32_t skillID) {
    // Buys the step that was drawn last, so what the player saw and what is requested agree.
    switch (enchantType) {
    case Step::Enchant: return SkillRequests::RequestSkillEnchant(skillID, Bind(this, &UISkillEnchant::OnEnchanted));
    case Step::ExceedLimit:
        return SkillRequests::RequestSkillExceedLimits(skillID, Bind(this, &UISkillEnchant::OnLimitExceeded));
    case Step::ExceedEnchant:
        return SkillRequests::RequestSkillExceedEnchant(skillID, Bind(this, &UISkillEnchant::OnExceedEnchanted));
    }
}

void UISkillEnchant::OnEnchanted(bool succeeded) {
    const bool isRune = tblSkill && TabOf(*tblSkill) == kRuneSkills;
    if (succeeded)
        Announce(isRune ? fxRuneLevelup : fxLevelup, "UI_Skill_String65");
    else
        Announce(fxRuneFail, "UI_Skill_String66");
    // Runs after a failure too, so that the level and the material counts are drawn from present
    // data.
    UpdateWithSkillWindow();
}

void UISkillEnchant::OnLimitExceeded(bool succeeded) {
    if (succeeded) {
        // The header shows the number of limits, and UpdateWithSkillWindow does not redraw it.
        UpdateHeader();
        Announce(fxLevelup, "UI_Skill_String72");
    }
    UpdateWithSkillWindow();
}

void UISkillEnchant::OnExceedEnchanted(bool succeeded) {
    if (succeeded)
        Announce(fxLevelup, "UI_Skill_String65");
    UpdateWithSkillWindow();
}

void UISkillEnchant::OpenOther(uint32_t skillID) {
    OpenFor<UISkillTranscend>(skillID);
}
