/*
 * Shows the price of the next levels and sets gold aside for them while the button is held.
 * UpdateButtons() works out the price, and OnUpdate() colours it by the tab's remaining gold,
 * since that can change without this row being redrawn.
 */
#include "growth/steps/UIStepGoldInfo.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "tables/Localize.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(UIStepGoldInfo);

void UIStepGoldInfo::OnCreate() {
    UIStepInfo::OnCreate();
    // Read before OnUpdate() can turn the text red, or the original colour would be lost.
    colorOriginalCost = textLevelupCost->GetColor();
}

void UIStepGoldInfo::OnUpdate() {
    UIStepInfo::OnUpdate();
    textLevelupCost->SetColor(GetGold() < levelupCost ? Color::Red() : colorOriginalCost);
}

void UIStepGoldInfo::UpdateButtons() {
    levelupCost = NextChunk().cost;
    textLevelupCost->SetText(GameUtils::GetUnitNumber(levelupCost));
    // Held levels do not count, so the button stays active under the press until the record itself
    // is at the maximum.
    const bool isAtMax = currentLevel >= tblStepOrder->dwmaxlevel;
    GameUtils::SetActive(btnLevelup, !contentLimit && !isAtMax);
    GameUtils::SetActive(btnMax, !contentLimit && isAtMax);
}

bool UIStepGoldInfo::Reserve(int64_t cost) {
    // Levels without a price are not for sale.
    if (cost == 0)
        return false;
    if (GetGold() < cost) {
        InterAttention::Set(Localize("UI_growth_short_of_gold"));
        return false;
    }
    UpdateGold(totalCost + cost);
    return true;
}
