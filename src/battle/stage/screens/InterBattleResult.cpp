/*
 * Fills the panel that ends a battle: the success half with its effect and rewards, or the failure
 * half for field or dungeon. Rewards and their kind sit in static members, so they can arrive
 * before the panel exists. They have to be in place before SetResult, which reads them through
 * ShowRewards.
 */
#include "battle/stage/screens/InterBattleResult.h"

#include "core/GameUtils.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "inventory/rewards/InterReward.h"
#include "social/chat/InterChatting.h"
#include "social/mail/InterMail.h"
#include "tables/TableHelper.h"

DEFINE_TYPE(InterBattleResult);

using namespace Zelqor::Enum;

namespace {

/// What the buttons stand for, by index: first these windows, and then two ways on.
constexpr std::array<std::string_view, 5> kWindows{"InterGrowth", "InterInventory", "InterPet", "InterSkill",
                                                   "InterStage"};
constexpr int32_t kGoOn = 5;
constexpr int32_t kPlayAgain = 6;

} // namespace

void InterBattleResult::AddReward(const RewardList& rewardItems) {
    for (const auto& reward : rewardItems)
        listReward.Add(reward);
}

bool InterBattleResult::DismissFailure() {
    const auto panel = UGUIManager::GetOpened<InterBattleResult>();
    if (!panel || !panel->goFailure->ActiveSelf())
        return false;
    // Hides the failure half alone. The panel itself stays open, so a second call gives false.
    panel->goFailure->SetActive(false);
    return true;
}

void InterBattleResult::OnCreate() {
    fxClear->Object()->SetActive(false);
}

void InterBattleResult::SetResult(StageManager::BattleResultType battleResultType) {
    using enum StageManager::BattleResultType;
    // Both halves go dark first, so None leaves neither showing and a reused panel keeps nothing
    // of its last result.
    goSuccess->SetActive(false);
    goFailure->SetActive(false);
    if (battleResultType == Success) {
        goSuccess->SetActive(true);
        fxClear->Object()->SetActive(true);
        fxClear->Clear();
        fxClear->Play();
        ShowRewards();
    } else if (battleResultType != None) {
        const bool inField = GameData::Inst()->zoneType == ZONETYPE_FIELD;
        goFailField->SetActive(inField);
        goFailDungeon->SetActive(!inField);
        goFailure->SetActive(true);
    }
}

void InterBattleResult::ShowFallBack(bool show) {
    GameUtils::SetActive(goFallBack, show);
}

void InterBattleResult::ShowRewards() {
    // Rewards of another kind than a zone's end, or an empty list, hide the reward part while the
    // success half stays up.
    if (eUI != eUI_ZONE_END || listReward.empty()) {
        interReward->Object()->SetActive(false);
        return;
    }
    interReward->OpenReward(eUI_ZONE_END, listReward);
    interReward->SetTitle(TableHelper::GetLocalization("IG_string_szText_406"));
    InterMail::CheckBadgeChangeStage();
    InterChatting::CheckChatRight();
}

void InterBattleResult::OnClickMoreStronger(int32_t index) {
    // 0 to 4 open a window, so 2 opens InterPet. An unknown index, or 5 and 6 without a
    // StageManager, just closes the panel.
    if (InRange(index, kWindows.size()))
        UGUIManager::Open(kWindows[index]);
    else if (index == kGoOn && StageManager::Inst)
        StageManager::Inst->StageChangeNextZone();
    else if (index == kPlayAgain && StageManager::Inst)
        StageManager::Inst->StageChangeCurrentZone();
    OnClose();
}
