/*
 * Shows the total damage it is given and works out the average itself, at most once in each whole
 * second of the game clock.
 */
#include "battle/hud/bars/DamageBar.h"

#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"

DEFINE_TYPE(DamageBar);

void DamageBar::SetTotalDamage(std::string_view damageText) {
    textTotalDamage->SetText(damageText);
}

void DamageBar::OnEnable() {
    startTime = static_cast<int32_t>(Time::Scaled());
    SetTotalDamage("0");
    textAverageDamage->SetText("");
}

void DamageBar::OnUpdate() {
    const auto now = static_cast<int32_t>(Time::Scaled());
    if (std::exchange(lastTime, now) == now)
        return;
    // The average waits for two whole seconds. Shown at 100, the bar has 3 elapsed at 103, and a
    // count of 9000 then gives 3000.
    if (const int32_t elapsed = now - startTime; elapsed > 1) {
        const BigNumber average = GameData::Inst()->nDamageCount / elapsed;
        textAverageDamage->SetText(Format("DPS: {0}", average.GetStringWithDecimalPoint()));
    }
}
