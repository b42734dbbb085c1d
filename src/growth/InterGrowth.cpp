/*
 * Opens and closes the growth window, keeping the HUD's main toggle in step with it, and answers
 * what other code asks about its tabs.
 */
#include "growth/InterGrowth.h"

#include "battle/hud/InterInGame.h"
#include "engine/widgets/controls/Toggle.h"
#include "growth/advance/UIGrowthAdvance.h"
#include "growth/emblems/UIGrowthEmblem.h"
#include "growth/patterns/UIGrowthPattern.h"
#include "growth/steps/UIGrowthEXP.h"
#include "growth/steps/UIGrowthGold.h"
#include "ui/badges/BadgeManager.h"

DEFINE_TYPE(InterGrowth);

void InterGrowth::OnOpen(int32_t index) {
    InterBase::OnOpen();
    InterInGame::SetMainToggle(InterInGame::kGrowth, true);
    if (InRange(index, toggles.size()))
        toggles[index]->SetIsOn(true);
}

void InterGrowth::OnClose() {
    InterInGame::SetMainToggle(InterInGame::kGrowth, false);
    BadgeManager::InstanceCheckMethodName("InterPassShop.BadgePassReward");
    InterBase::OnClose();
}

void InterGrowth::UpdateGrowthGold(int64_t gold, const Callback<int64_t>& ret) const {
    // With 1000 gold and 300 used, a hidden tab gives 700 and an active one gives 1000.
    ret(uiGrowthGold->Object()->ActiveSelf() ? gold : gold - uiGrowthGold->GetUsedGold());
}

// Looks at the whole hierarchy, so a tab left on inside a hidden window does not count as showing.
Ref<UIGrowthAdvance> InterGrowth::ShownAdvance() const {
    return uiGrowthAdvance && uiGrowthAdvance->Object()->ActiveInHierarchy() ? uiGrowthAdvance : nullptr;
}
