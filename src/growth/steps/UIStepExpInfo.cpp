/*
 * Sets the buttons of a stat-point step, puts points aside while levels are held, and asks before
 * a reset. The tab owns the balance; the row reads it through GetStatPoint() and reports its
 * reserve through UpdateStatPoint(). A reset is passed to OnClickReset once the player confirms.
 */
#include "growth/steps/UIStepExpInfo.h"

#include "battle/sound/AudioManager.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIStepExpInfo);

namespace {

constexpr int32_t kDiamondItem = 1;
/// Only what is checked and shown here: the server takes its own price.
constexpr int64_t kResetPrice = 300;

} // namespace

void UIStepExpInfo::UpdateButtons() {
    goBorder->SetActive(tblStepOrder->dwsteptype == Zelqor::Enum::GROWTHTYPE_EXP2);
    GameUtils::SetActive(btnLevelup, !contentLimit);
    GameUtils::SetActive(btnReset, !contentLimit);
    btnLevelup->SetInteractable(currentLevel < tblStepOrder->dwmaxlevel);
    // currentLevel leaves out held levels, so the reset stays disabled until a first level is in
    // the record.
    btnReset->SetInteractable(currentLevel > 0);
}

bool UIStepExpInfo::Reserve(int64_t cost) {
    const int64_t available = GetStatPoint();
    // The balance is already less the row's earlier reserve, so only the new cost is compared:
    // with 10 points and 3 held, a cost of 5 meets 7, and 8 are then set aside. With no points
    // left, even a cost of 0 is refused.
    if (available == 0 || available < cost) {
        InterAttention::Set(Localize("UI_growth_short_of_points"));
        return false;
    }
    UpdateStatPoint(totalCost + cost);
    AudioManager::PlayUI(AudioManager::UIAudioType::button);
    return true;
}

void UIStepExpInfo::OnClickButton02() {
    if (currentLevel == 0)
        return;
    if (CurrentPlayer().llPoint.At(Zelqor::Enum::DIAMOND) < kResetPrice) {
        MessageBox::Set(Localize("UI_Message4"));
        return;
    }
    // The step is captured, since the row may show another by the time of the answer.
    const auto onAnswer = [reset = OnClickReset, step = tblStepOrder](bool confirmed) {
        if (confirmed)
            reset(step);
    };
    using Look = MessageBox::MessageData::ButtonCustomizing;
    MessageBox::Set({.title = Localize("UI_Message3"),
                     .message = Localize("UI_Message2"),
                     .callback = onAnswer,
                     .state = MessageBox::BS_OKCANCEL,
                     .button1 = Look{.type = Look::kTextAndItem,
                                     .text = Localize("IG_string_szText_95"),
                                     .itemId = kDiamondItem,
                                     .count = kResetPrice}});
}
