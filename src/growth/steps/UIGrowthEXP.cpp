/*
 * Shows one of the two level tracks and spends its stat points on steps. SelectTrack() stores the
 * track first, since the drawing and the requests go by it. Rows report the points they hold
 * through UpdateStatPoint(), which keeps one balance for the tab; UpdateData() puts it back to the
 * record's value. OnUpdate() looks only for changed experience, so replies must redraw what else
 * has changed.
 */
#include "growth/steps/UIGrowthEXP.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "growth/steps/GrowthRequests.h"
#include "growth/steps/UIStepExpInfo.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/StoreReply.h"
#include "ui/lists/UIReuseScrollContainer.h"

DEFINE_TYPE(UIGrowthEXP);

using namespace Zelqor::Enum;

namespace {

SharedList<GrowthStep> MakeList(uint32_t firstID, eGROWTHTYPE type) {
    const SharedList<GrowthStep> steps = GrowthSteps::RunFrom(firstID);
    // RunFrom() builds a new list, so the removal does not touch the tables.
    steps.RemoveIf([type](const GrowthStep& step) { return step->dwsteptype != type; });
    return steps;
}

} // namespace

void UIGrowthEXP::OnEnable() {
    GameData::SetIcon(skin, CurrentPlayer().nEquipItem.At(EQUIPSLOT_SKIN));
    CheckNextSeason(/*change=*/true);
}

void UIGrowthEXP::OnUpdate() {
    if (currentExp == Track().Exp())
        return;
    UpdateEXP();
    CheckNextSeason(/*change=*/false);
}

// The two tracks

void UIGrowthEXP::CheckNextSeason(bool change) {
    const LevelTrack::Type current = LevelTrack::CurrentType();
    goSelectSeason->SetActive(current == LevelTrack::kAwakening);
    // A player who looks back at the normal track is returned to awakening here, once the shown
    // experience changes or a level-up succeeds.
    if (change || current != selectedExpType)
        SelectTrack(current);
}

void UIGrowthEXP::OnClickToggle(int32_t index) {
    // Before awakening opens, index 1 becomes 0, and SelectTrack() sets the toggle back to the
    // normal track.
    SelectTrack(std::min<int32_t>(index, LevelTrack::CurrentType()));
}

void UIGrowthEXP::SelectTrack(int32_t type) {
    selectedExpType = type;
    tglExpType.at(type)->SetIsOnSilently(true);
    GameUtils::SetActive(uiContainerNormal, type == LevelTrack::kNormal);
    GameUtils::SetActive(uiContainerAwakening, type == LevelTrack::kAwakening);
    SetData();
    UpdateStatPoint(0);
    UpdateEXP();
}

// Drawing

void UIGrowthEXP::SetData() {
    if (selectedExpType == LevelTrack::kNormal)
        ShowSteps(uiContainerNormal, MakeList(GrowthSteps::kFirstNormal, GROWTHTYPE_EXP));
    else
        ShowSteps(uiContainerAwakening, MakeList(GrowthSteps::kFirstAwakening, GROWTHTYPE_EXP2));
}

void UIGrowthEXP::ConnectRow(const Ref<UIStepInfo>& row) {
    const auto expRow = row.As<UIStepExpInfo>();
    expRow->GetStatPoint = Bind(this, &UIGrowthEXP::GetStatPoint);
    expRow->UpdateStatPoint = Bind(this, &UIGrowthEXP::UpdateStatPoint);
    expRow->OnClickReset = Bind(this, &UIGrowthEXP::RequestGrowthReset);
}

void UIGrowthEXP::UpdateData() {
    UpdateStatPoint(0);
    UIGrowthTab::UpdateData();
}

// `point` is the row's whole reserve, not an addition: with 50 points, 3 and then 5 leave 47 and
// then 45.
void UIGrowthEXP::UpdateStatPoint(int64_t point) {
    tempStatPoint = Track().StatPoints() - point;
    textStatPoint->SetText(std::to_string(tempStatPoint));
}

void UIGrowthEXP::UpdateEXP() {
    const LevelTrack track = Track();
    currentExp = track.Exp();
    const float progress = track.Progress();
    sliderEXP->SetValue(progress);
    // The percentage is cut, not rounded: 0.999 shows as 99%.
    textEXP->SetText(Format("{0}%", static_cast<int32_t>(progress * 100)));

    const bool canLevelUp = track.LevelsToGain() > 0;
    btnLevelup->SetInteractable(canLevelUp);
    goMarkNew->SetActive(canLevelUp);

    const bool isAwakening = selectedExpType == LevelTrack::kAwakening;
    textlevel->SetText(isAwakening ? std::to_string(track.Level()) : Localize("IG_string_szText_17", track.Level()));
    goBGAwakening->SetActive(isAwakening);
    goIconAwakening->SetActive(isAwakening);
}

// Requests

void UIGrowthEXP::RequestPlayerLevelup() {
    if (const int32_t count = Track().LevelsToGain(); count > 0)
        GrowthRequests::Send_PlayerLevelup(selectedExpType, count,
                                           IfSucceeded(Bind(this, &UIGrowthEXP::OnPlayerLevelup)));
}

void UIGrowthEXP::OnPlayerLevelup() {
    // If the experience is the same as before, OnUpdate() sees no change, so the new level has to
    // be drawn here. The track is checked afterwards, since the new level may be the one that
    // opens awakening.
    UpdateEXP();
    UpdateData();
    CheckNextSeason(/*change=*/false);
    fxLevelup->Play();
}

void UIGrowthEXP::RequestGrowthReset(const GrowthStep& step) {
    // The reply is stored before UpdateData() runs, so the refunded points are already in the
    // balance that it reads.
    GrowthRequests::Send_GrowthReset(step, IfSucceeded(Bind(this, &UIGrowthEXP::UpdateData)));
}
