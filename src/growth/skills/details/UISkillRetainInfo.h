#pragma once

#include "engine/Prelude.h"

class Text;
class Toggle;

/// An ability that a skill grants for good from some level on.
class UISkillRetainInfo : public Component {
public:
    /// `isAhead` greys it out: the skill has not reached the level yet.
    void SetData(int32_t level, bool isAhead, int32_t abilityID, int32_t abilityValue);

    /// Without anything from a '<' to the next '>', or to the end if there is none.
    static std::string GetTagRemovedText(std::string_view text);

private:
    Ref<Text> txtLevel;
    Ref<Text> txtInfo;
    Ref<Toggle> tglActivate;

    REFLECT(UISkillRetainInfo, Component, FIELDS(txtLevel, txtInfo, tglActivate));
};
