/*
 * Stages battle results, the stage map and the rush screens without a battle being fought. Each
 * view writes what the screen needs into shared state, or passes it in the call that opens the
 * screen. ShowResult sets the zone type before it opens the result window and gives it the
 * outcome.
 */
#include "battle/stage/screens/InterBattleResult.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "modes/rush/InterBattleEnd.h"
#include "modes/rush/InterDungeonBreak.h"
#include "modes/rush/InterDungeonDailyReward.h"
#include "modes/stages/InterStage.h"
#include "support/Items.h"

using namespace Zelqor::Enum;
using Result = StageManager::BattleResultType;

namespace {

void ShowResult(eZONETYPE zoneType, Result result) {
    GameData::Inst()->zoneType = zoneType;
    UGUIManager::Open<InterBattleResult>()->SetResult(result);
}

} // namespace

GALLERY_OPENS(InterBattleResult) {
    // The mode and the rewards belong to the class, not to a window, so they can be set before
    // ShowResult opens one.
    InterBattleResult::eUI = eUI_ZONE_END;
    InterBattleResult::AddReward(
        {SampleItems::Reward(1, 20), SampleItems::Reward(2, 164'840), SampleItems::Reward(10002, 1)});
    ShowResult(ZONETYPE_FIELD, Result::Success);
}

GALLERY_VIEW(InterBattleResult_LostField) {
    ShowResult(ZONETYPE_FIELD, Result::FailureDie);
}

GALLERY_VIEW(InterBattleResult_FellBack) {
    ShowResult(ZONETYPE_FIELD, Result::FailureDie);
    // Needs the window that ShowResult has just opened.
    UGUIManager::GetOpened<InterBattleResult>()->ShowFallBack(true);
}

GALLERY_VIEW(InterBattleResult_LostDungeon) {
    ShowResult(ZONETYPE_PET_DUNGEON, Result::FailureTime);
}

// The stage map, the rush and its end

GALLERY_VIEW(InterStage_RepeatOnly) {
    const auto window = UGUIManager::Open<InterStage>();
    // Takes the first Toggle found below the window, with no name to tell it from others, so a
    // toggle placed ahead of it would be switched instead.
    window->GetComponentInChildren<Toggle>()->SetIsOn(true);
}

GALLERY_VIEW(InterStage_FirstChapter) {
    UGUIManager::Open<InterStage>()->SetChapter(1, 0);
}

GALLERY_VIEW(InterDungeonDailyReward_Claim) {
    UGUIManager::Open<InterDungeonBreak>();
    UGUIManager::GetUI<InterDungeonDailyReward>()->OpenDailyReward(2, 200101, "2-1", {});
}

GALLERY_OPENS(InterBattleEnd) {
    GameData::Inst()->nDieCount = 75;
    UGUIManager::GetUI<InterBattleEnd>()->OpenReward();
}
