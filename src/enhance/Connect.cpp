/*
 * Connects handlers of the enhance code to hooks of the state and push code, which reach them
 * through these connections.
 */
#include "enhance/cards/UIGoldCardExpansion.h"
#include "enhance/crystal/InterMagicCrystal.h"
#include "enhance/trophies/InterTrophy.h"
#include "flow/state/StateHooks.h"
#include "net/PushHooks.h"

void ConnectEnhance() {
    StateHooks::zoneUnlocksChecked.Connect(&UIGoldCardExpansion::QuestUpdate);
    PushHooks::trophiesChanged.Connect(&InterTrophy::Reopen);
    PushHooks::relic2MissionChanged.Connect(&InterMagicCrystal::MissionChanged);
}
