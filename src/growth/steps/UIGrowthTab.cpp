/*
 * Fills the reusable rows of a list with steps and passes their purchases on as requests. A
 * derived tab picks the steps in SetData() and wires the payment in ConnectRow(); a row then calls
 * back with the number of levels held. Whether the request is not sent, refused or granted,
 * UpdateData() follows, which releases the reserve and redraws the rows.
 */
#include "growth/steps/UIGrowthTab.h"

#include "engine/os/files/Prefs.h"
#include "engine/widgets/controls/Toggle.h"
#include "growth/steps/GrowthRequests.h"
#include "growth/steps/UIStepInfo.h"
#include "ui/StoredChoice.h"
#include "ui/lists/UIReuseScrollContainer.h"

DEFINE_TYPE(UIGrowthTab);

namespace {

constexpr std::array kUnits{1, 10, 100};

} // namespace

void UIGrowthTab::OnCreate() {
    // The stored choice is an index into kUnits, as OnChangeValue() stores it: 2 means 100 levels.
    levelupUnit = kUnits.at(RestoreChoice(unitKey, tglScale));
    hideMaxLevel = Prefs::GetInt(hideMaxKey) == 1;
    tglHideMaxLevel->SetIsOnSilently(hideMaxLevel);
}

void UIGrowthTab::ShowSteps(const Ref<UIReuseScrollContainer>& list, SharedList<GrowthStep> steps) {
    // The filter runs only here, so a step that reaches its maximum on screen stays in the list
    // until SetData() runs again.
    if (hideMaxLevel)
        steps.RemoveIf(GrowthSteps::IsAtMax);
    list->onUpdateData = [tab = Ref(this), steps](int32_t index, const Ref<SceneObject>& row) {
        if (row && steps.Has(index))
            tab->SetItemData(steps[index], row);
    };
    list->onResetData = list->onUpdateData;
    list->SetItemCount(steps.Count(), /*start=*/0);
    list->ScrollTo(0);
}

void UIGrowthTab::SetItemData(const GrowthStep& step, const Ref<SceneObject>& rowObject) {
    const Ref<UIStepInfo> row = rowObject->GetComponent<UIStepInfo>();
    row->RequestLevelup = Bind(this, &UIGrowthTab::RequestGrowthLevelup);
    // Must come before SetStepData(): a reused row that still holds levels cancels them there,
    // through the callbacks set here.
    ConnectRow(row);
    row->SetStepData(step, levelupUnit);
}

void UIGrowthTab::UpdateData() {
    for (const Ref<UIStepInfo>& row : GetComponentsInChildren<UIStepInfo>(Inactive::Include))
        row->UpdateData();
}

void UIGrowthTab::RequestGrowthLevelup(const GrowthStep& step, int32_t count) {
    // Another purchase is still out: the held levels and their reserve go back at once.
    if (!GrowthRequests::Send_GrowthLevelup(step, count, Bind(this, &UIGrowthTab::OnGrowthLevelup)))
        UpdateData();
}

void UIGrowthTab::OnGrowthLevelup(bool /*succeeded*/) {
    // After a refusal, this is what takes the held levels back.
    UpdateData();
}

void UIGrowthTab::OnChangeValue(int32_t value) {
    StoreChoice(unitKey, value);
    levelupUnit = kUnits.at(value);
    // The lists are not filled again, so the rows keep the levels they hold.
    for (const Ref<UIStepInfo>& row : GetComponentsInChildren<UIStepInfo>(Inactive::Include))
        row->SetLevelupCost(levelupUnit);
}

void UIGrowthTab::OnClickHideMaxLevel(bool on) {
    hideMaxLevel = on;
    StoreChoice(hideMaxKey, on ? 1 : 0);
    SetData();
}
