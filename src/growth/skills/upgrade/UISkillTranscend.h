#pragma once

#include "growth/skills/upgrade/SkillPopup.h"

class ParticleSystem;

/// Buys a skill its next star, which opens further enchant levels.
class UISkillTranscend : public SkillPopup {
private:
    void Clear() override;
    void Draw(const OwnedSkill& skill) override;
    void Request(uint32_t skillID) override;
    void OpenOther(uint32_t skillID) override;
    void OnTranscended(bool succeeded);

    std::vector<Ref<SceneObject>> goStars;
    Ref<Text> txtInfo;
    Ref<ParticleSystem> fxTranscend;

    REFLECT(UISkillTranscend, SkillPopup, FIELDS(goStars, txtInfo, fxTranscend));
};
