#include "battle/stage/screens/InterBattleResult.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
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
    UGUIManager::GetOpened<InterBattleResult>()->ShowFallBack(true);
}

GALLERY_VIEW(InterBattleResult_LostDungeon) {
    ShowResult(ZONETYPE_PET_DUNGEON, Result::FailureTime);
}
