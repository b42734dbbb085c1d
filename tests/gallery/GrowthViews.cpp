/*
 * Stages the growth window on its stat and gold tabs, for players at different levels. The views
 * write levels and points straight into the current player before opening, so that the window
 * opens on them.
 */
#include "engine/widgets/controls/ScrollView.h"
#include "gallery/Gallery.h"
#include "growth/InterGrowth.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "tables/TableHelper.h"
#include "tables/rows/CurrentPlayer.h"

using namespace Zelqor::Enum;

GALLERY_OPENS(InterGrowth) {
    CurrentPlayer().llPoint[STAT_POINT] = 12;
    UGUIManager::Open<InterGrowth>();
}

GALLERY_VIEW(InterGrowth_Awakening) {
    // The highest level in the tables, read from there so that the view follows a change of the
    // cap.
    CurrentPlayer().llPoint[LEVEL] = TableHelper::maxLevel;
    CurrentPlayer().llPoint[EXP2] = 1500;
    UGUIManager::Open<InterGrowth>();
}

GALLERY_VIEW(InterGrowth_Gold) {
    UGUIManager::Open<InterGrowth>(InterGrowth::kGold);
}

GALLERY_VIEW(InterGrowth_GoldAdvanced) {
    const auto window = UGUIManager::Open<InterGrowth>(InterGrowth::kGold);
    Gallery::Choose(window->Object(), "tabAdvanced");
}

/// The rows at the end of the list, which a new player can't raise yet.
GALLERY_VIEW(InterGrowth_Locked) {
    CurrentPlayer().llPoint[LEVEL] = 1;
    const auto window = UGUIManager::Open<InterGrowth>();
    // The list needs a frame to lay out its rows before it can be scrolled to their end.
    StepFrames();
    // Zero is the bottom of the list and one the top.
    window->GetComponentInChildren<ScrollView>()->SetVerticalNormalizedPosition(0);
}

GALLERY_VIEW(InterGrowth_GoldLocked) {
    CurrentPlayer().llPoint[LEVEL] = 1;
    UGUIManager::Open<InterGrowth>(InterGrowth::kGold);
}
