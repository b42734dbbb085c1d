#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "growth/InterGrowth.h"
#include "growth/advance/UIGrowthAdvance.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"

using namespace Zelqor::Enum;

namespace {

void OpenAdvance(int32_t cleared, int32_t maxZone) {
    const auto& player = GameData::Inst()->UserData();
    Zelqor::Extensions_Struct::UpdateDungeonIndex(player, ZONETYPE_PROMOTE_DUNGEON, cleared);
    player->nMaxZone = maxZone;
    UGUIManager::Open<InterGrowth>(InterGrowth::kAdvancement);
    StepFrames(2);
}

} // namespace

// The sample player has won two ranks, and the field is not yet cleared far enough for the third.
GALLERY_VIEW(InterGrowth_Advancement) {
    UGUIManager::Open<InterGrowth>(InterGrowth::kAdvancement);
    StepFrames(2);
}

GALLERY_VIEW(InterGrowth_AdvancementOpen) {
    OpenAdvance(7002, 902501);
}

// The first season cleared: the second is shown, with its selector.
GALLERY_VIEW(InterGrowth_AdvancementSecondSeason) {
    OpenAdvance(7004, 902501);
}

// Back in the first season, whose trials are all cleared.
GALLERY_VIEW(InterGrowth_AdvancementCleared) {
    OpenAdvance(7004, 902501);
    const auto window = UGUIManager::GetUI<InterGrowth>();
    window->GetComponentInChildren<UIGrowthAdvance>()->GetComponentInChildren<Toggle>()->SetIsOn(true);
    StepFrames(2);
}

// The first company's rescue: its next mercenary, whose stage the sample player has not yet reached.
GALLERY_VIEW(InterGrowth_Trials) {
    UGUIManager::Open<InterGrowth>(InterGrowth::kMercenaryTrial);
    StepFrames(2);
}

GALLERY_VIEW(InterGrowth_TrialsOpen) {
    GameData::Inst()->UserData()->nMaxZone = 902501;
    UGUIManager::Open<InterGrowth>(InterGrowth::kMercenaryTrial);
    StepFrames(2);
}
