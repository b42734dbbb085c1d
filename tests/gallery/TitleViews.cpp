/*
 * Stages the title window on a player whose titles are in different states. GrowTitles changes the
 * player's data and has to run before the window opens. Most views then step a frame and press a
 * button, choose a tab or open the missions on that window.
 */
#include "gallery/Gallery.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/titles/InterTitle.h"
#include "quests/titles/UITitleMission.h"
#include "support/Frames.h"
#include "tables/rows/CurrentPlayer.h"

using namespace Zelqor::Enum;

namespace {

/// Every state of the list: activated with a reward, at a level with coins to spare, earned, and not earned.
void GrowTitles() {
    auto& player = CurrentPlayer();
    player.llPoint[TITLE_COIN] = 25;
    for (const auto& title : player.TitleData) {
        // The list can have empty places, which are skipped.
        if (!title)
            continue;
        // Title 1000 gets a full set of five reward states, two of them complete to go with level
        // 2 and one at the reward stage.
        if (title->nTitleID == 1000) {
            title->nState = TITLESTATE_ACTIVE;
            title->nLevel = 2;
            title->nRewards = {TITLE_QUESTSTATE_COMPLETE, TITLE_QUESTSTATE_COMPLETE, TITLE_QUESTSTATE_REWARD,
                               TITLE_QUESTSTATE_REGIST, TITLE_QUESTSTATE_REGIST};
        } else if (title->nTitleID == 1010 || title->nTitleID == 2000) {
            title->nState = TITLESTATE_ACTIVE;
        }
    }
    // Both titles put on here were made active in the loop above.
    player.EquipTitle.TrySet(0, 1000);
    player.EquipTitle.TrySet(1, 1010);
}

} // namespace

GALLERY_OPENS(InterTitle) {
    GrowTitles();
    UGUIManager::Open<InterTitle>();
}

GALLERY_VIEW(InterTitle_Honours) {
    GrowTitles();
    const auto window = UGUIManager::Open<InterTitle>();
    StepFrames();
    Gallery::Choose(window->Object(), "type1");
}

GALLERY_VIEW(InterTitle_Filter) {
    GrowTitles();
    const auto window = UGUIManager::Open<InterTitle>();
    StepFrames();
    window->OnClickFilter();
}

GALLERY_VIEW(InterTitle_Equip) {
    GrowTitles();
    const auto window = UGUIManager::Open<InterTitle>();
    StepFrames();
    window->OnClickEquip();
}

GALLERY_VIEW(InterTitle_Rewards) {
    GrowTitles();
    const auto window = UGUIManager::Open<InterTitle>();
    StepFrames();
    // Opens on title 1000, the one that GrowTitles gives a level and rewards.
    window->uiTitleMission->Open(1000);
}
