#pragma once

#include "engine/Prelude.h"

class Text;

/// The damage dealt to the guild boss: in all, and in a second since the bar was shown.
class DamageBar : public Component {
public:
    void SetTotalDamage(std::string_view damageText);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Text> textTotalDamage;
    Ref<Text> textAverageDamage;
    // Whole seconds of the game clock.
    int32_t startTime = 0;
    int32_t lastTime = 0;

    REFLECT(DamageBar, Component, FIELDS(textTotalDamage, textAverageDamage));
};
