#pragma once

#include "growth/skills/OwnedSkill.h"
#include "ui/lists/ClonePool.h"

class AbilityValue;
class ScrollView;
class Text;
class Toggle;
class UISkillRetainInfo;

/// A skill's details in three tabs. While it is shown, the chosen tab stays from one skill to the next.
class UISkillInfo2 : public Component {
public:
    /// The description; the abilities that levels grant for good; those that limits grant.
    enum Tab : int32_t { kBase, kRetained, kExceed, kTabCount };

    void SetData(const OwnedSkill::Record& skillData);
    void OnClickInfo(int32_t tab);

private:
    void OnEnable() override { selectedRetainInfo = false; }
    Tab TabToShow() const;
    /// Fills a tab, once for each skill.
    void SetData(int32_t tab);
    void FillRetained();
    void FillExceed();

    Ref<Text> txtBaseInfo;
    Ref<SceneObject> goRetainInfo;
    Ref<SceneObject> goExceedLimitsInfo;
    std::vector<Ref<Toggle>> tglInfo;
    Ref<ScrollView> scrollRect;
    Ref<UISkillRetainInfo> baseRetainInfo;
    Ref<AbilityValue> baseExceedLimitInfo;
    ClonePool<UISkillRetainInfo> listRetainInfo;
    ClonePool<AbilityValue> listExceedLimitInfo;

    OwnedSkill skill;
    bool selectedRetainInfo = false;
    bool selectedExceedInfo = false;
    std::array<bool, kTabCount> setData{};

    REFLECT(UISkillInfo2, Component,
            FIELDS(txtBaseInfo, goRetainInfo, goExceedLimitsInfo, tglInfo, scrollRect, baseRetainInfo,
                   baseExceedLimitInfo),
            OPERATIONS(OnClickInfo));
};
