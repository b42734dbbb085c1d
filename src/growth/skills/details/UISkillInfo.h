#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class SkillSlot;
class Text;
class UISkillInfo2;

/// A skill's square, name and kind, and in the skill window its details.
class UISkillInfo : public Component {
public:
    void SetSkillData(const Shared<Zelqor::Struct::_SKILL_DATA>& skillData);

private:
    Ref<SkillSlot> skillSlot;
    // Each of these lies on a plate, which shows with it.
    Ref<Text> textExceedLimits;
    Ref<Text> textSkillType;
    Ref<Text> textSkillAwake;
    Ref<UISkillInfo2> uiSkillInfo2;

    REFLECT(UISkillInfo, Component, FIELDS(skillSlot, textSkillType, textSkillAwake),
            OPTIONAL_FIELDS(textExceedLimits, uiSkillInfo2));
};
