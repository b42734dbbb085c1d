#include "gallery/Gallery.h"
#include "growth/InterGrowth.h"
#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/CurrentPlayer.h"

using namespace Zelqor::Enum;

GALLERY_OPENS(InterGrowth) {
    CurrentPlayer().llPoint[STAT_POINT] = 12;
    UGUIManager::Open<InterGrowth>();
}

GALLERY_VIEW(InterGrowth_Awakening) {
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
