#pragma once

#include "growth/skills/details/SkillText.h"
#include "growth/skills/upgrade/SkillPopup.h"

class ParticleSystem;

/// Compares a skill with its next level, and buys that: an enchant level, a new limit, or a level within a limit.
class UISkillEnchant : public SkillPopup {
private:
    enum class Step { Enchant, ExceedLimit, ExceedEnchant };

    /// The abilities that a limit grants.
    struct ExceedLimitsInfo {
        /// An absent list hides the group.
        void SetInfo(const SharedList<_OWNED_EFFECT>& ownedEffect, SkillText::When when) const;

        Ref<SceneObject> go;
        std::vector<Ref<Text>> txtInfo;

        RECORD(ExceedLimitsInfo, FIELDS(go, txtInfo));
    };

    void Clear() override;
    void Draw(const OwnedSkill& skill) override;
    void Request(uint32_t skillID) override;
    void OpenOther(uint32_t skillID) override;

    void DrawEnchant(const OwnedSkill& skill);
    void DrawExceed(const OwnedSkill& skill);
    void DrawCaptions();
    /// Nothing hides it.
    void ShowSuccessRate(std::optional<int32_t> rate);

    void OnEnchanted(bool succeeded);
    void OnLimitExceeded(bool succeeded);
    void OnExceedEnchanted(bool succeeded);

    Ref<Text> textLevel;
    Ref<Text> textCurrentInfo;
    Ref<Text> textNextInfo;
    Ref<Text> textProbability;
    Ref<Text> txtTitle;
    Ref<Text> txtButton;
    Ref<SceneObject> goArrow;
    /// Now, and next.
    std::vector<ExceedLimitsInfo> exceedLimitsInfo;
    Ref<ParticleSystem> fxLevelup;
    Ref<ParticleSystem> fxRuneLevelup;
    Ref<ParticleSystem> fxRuneFail;

    Step enchantType = Step::Enchant;

    REFLECT(UISkillEnchant, SkillPopup,
            FIELDS(textLevel, textCurrentInfo, textNextInfo, textProbability, txtTitle, txtButton, goArrow,
                   exceedLimitsInfo, fxLevelup, fxRuneLevelup, fxRuneFail));
};
