/*
 * Runs one row: a held button adds levels tick by tick, and its release sends them in a single
 * request. During the press totalCount and totalCost grow here while the derived row reserves the
 * payment with its tab; the stored level stays as it is. UpdateData() draws the stored level plus
 * the held ones, and also shows the result of a reply.
 */
#include "growth/steps/UIStepInfo.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "growth/steps/GrowthRequests.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/pointer/PressTicEvent.h"

DEFINE_TYPE(UIStepInfo);

void UIStepInfo::OnCreate() {
    const Ref<PressTicEvent> press = btnLevelup->GetComponent<PressTicEvent>();
    press->onPressTic = Bind(this, &UIStepInfo::OnPressTic);
    press->onPressDone = Bind(this, &UIStepInfo::OnPressDone);
}

void UIStepInfo::OnUpdate() {
    goMarkNew->SetActive(tblStepOrder && !contentLimit && GrowthSteps::CanAffordNext(tblStepOrder));
}

void UIStepInfo::SetStepData(const GrowthStep& step, int32_t unit) {
    // The reserve belongs to the whole tab, so a row that holds nothing must not cancel it:
    // another row's purchase may still await its reply.
    if (totalCount != 0)
        CancelReserve();
    totalCount = 0;
    totalCost = 0;
    levelupUnit = unit;

    tblStepOrder = step;
    tblAbilityOrder = step ? TableHelper::FindAbilityOrder(static_cast<int32_t>(step->dwability)) : nullptr;
    if (tblAbilityOrder)
        GameData::SetIcon(imgIcon, tblAbilityOrder->iconIndex);
    textAbility->SetText(step ? step->StepName() : "");
    textMaxLevel->SetText(step ? Format("{0} {1}", Localize("UI_Growth_3"), step->dwmaxlevel) : "");
    UpdateData();
}

void UIStepInfo::SetLevelupCost(int32_t unit) {
    levelupUnit = unit;
    if (tblStepOrder)
        UpdateButtons();
}

void UIStepInfo::Clear() {
    textLevel->SetText("");
    textAbilityPoint->SetText("");
    goLock->SetActive(false);
    goMarkNew->SetActive(false);
}

void UIStepInfo::UpdateData() {
    Clear();
    if (!tblStepOrder)
        return;

    currentLevel = GrowthSteps::Level(tblStepOrder);
    // Level 12 with 30 held shows as 42, with the ability of level 42.
    const int32_t shownLevel = currentLevel + totalCount;
    textLevel->SetText(Localize("IG_string_szText_17", shownLevel));
    if (tblAbilityOrder) {
        const auto info = GrowthSteps::FindLevel(tblStepOrder, shownLevel);
        textAbilityPoint->SetText(tblAbilityOrder->GetString(info ? static_cast<double>(info->ability) : 0));
    }

    const std::optional<std::string> lockReason = GrowthSteps::LockReason(tblStepOrder);
    contentLimit = lockReason.has_value();
    goLock->SetActive(contentLimit);
    textLock->SetText(lockReason.value_or(""));
    GameUtils::SetActive(textMaxLevel, !contentLimit);
    UpdateButtons();
    // Clear() has hidden the mark; this brings it back without waiting for the next update. The
    // qualified call leaves out what a derived OnUpdate() adds.
    UIStepInfo::OnUpdate();
}

GrowthSteps::Chunk UIStepInfo::NextChunk() const {
    return GrowthSteps::GetLevelupInfo(tblStepOrder, currentLevel + totalCount, levelupUnit);
}

bool UIStepInfo::OnPressTic() {
    if (GrowthRequests::IsBusy() || !tblStepOrder || currentLevel + totalCount >= tblStepOrder->dwmaxlevel)
        return false;
    const GrowthSteps::Chunk chunk = NextChunk();
    // Reserve() adds the cost to totalCost for itself, so the totals may grow only after it.
    if (!Reserve(chunk.cost))
        return false;
    totalCount += chunk.count;
    totalCost += chunk.cost;
    UpdateData();
    fxLevelup->Play();
    return true;
}

void UIStepInfo::OnPressDone() {
    totalCost = 0;
    // The count is zeroed before the call, since a request that is not sent redraws the rows at
    // once and would show the held levels again. The reserve of a sent one stays until the reply.
    if (const int32_t count = std::exchange(totalCount, 0); count != 0)
        RequestLevelup(tblStepOrder, count);
}
