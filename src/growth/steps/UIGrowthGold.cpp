/*
 * Lists the gold steps in two groups and keeps count of the gold that rows have set aside. The
 * record is not changed while levels are held: GetGold() subtracts the reserve from it, rows check
 * prices against the difference, and the HUD shows it. The reserve outlives the press and is
 * released by UpdateData().
 */
#include "growth/steps/UIGrowthGold.h"

#include "battle/hud/InterInGame.h"
#include "battle/hud/bars/UIMoneyInfo.h"
#include "growth/steps/UIStepGoldInfo.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/lists/UIReuseScrollContainer.h"

DEFINE_TYPE(UIGrowthGold);

namespace {

constexpr int32_t kNormalGroup = 1;
constexpr int32_t kAdvancedGroup = 2;

SharedList<GrowthStep> MakeList(int32_t group) {
    const SharedList<GrowthStep> steps = GrowthSteps::RunFrom(GrowthSteps::kFirstGold);
    steps.RemoveIf([group](const GrowthStep& step) {
        return step->dwsteptype != Zelqor::Enum::GROWTHTYPE_GOLD || step->dwabilitygroup != group;
    });
    return steps;
}

} // namespace

void UIGrowthGold::OnEnable() {
    SetData();
    UpdateData();
}

void UIGrowthGold::OnDestroy() {
    // The connection was lost before the reply.
    if (tempUsedGold != 0)
        UpdateGold(0);
}

void UIGrowthGold::SetData() {
    ShowSteps(uiContainerNormal, MakeList(kNormalGroup));
    ShowSteps(uiContainerAdvance, MakeList(kAdvancedGroup));
}

void UIGrowthGold::ConnectRow(const Ref<UIStepInfo>& row) {
    const auto goldRow = row.As<UIStepGoldInfo>();
    goldRow->GetGold = Bind(this, &UIGrowthGold::GetGold);
    goldRow->UpdateGold = Bind(this, &UIGrowthGold::UpdateGold);
}

void UIGrowthGold::UpdateData() {
    // After a purchase the stored reply already has the lower gold; keeping the reserve would
    // subtract the price twice.
    UpdateGold(0);
    UIGrowthTab::UpdateData();
}

int64_t UIGrowthGold::GetGold() const {
    return CurrentPlayer().llPoint.At(Zelqor::Enum::GOLD) - tempUsedGold;
}

// `gold` replaces the reserve and is not added to it: with 1000 gold, 300 and then 500 leave 700
// and then 500. Without a HUD the reserve is still kept.
void UIGrowthGold::UpdateGold(int64_t gold) {
    tempUsedGold = gold;
    if (const auto hud = InterInGame::Find())
        hud->uiMoneyInfo->UpdateGold(GetGold());
}
