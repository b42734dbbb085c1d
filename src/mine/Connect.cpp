/*
 * Connects the mine's handlers to the hooks of the state, network and UI code, which can then
 * reach the mine without naming its classes.
 */
#include "flow/state/StateHooks.h"
#include "mine/base/InterMineMap.h"
#include "mine/base/UIMineSweep.h"
#include "mine/looting/InterMineLooting.h"
#include "mine/workshop/UIFactoryAchievement.h"
#include "net/PushHooks.h"
#include "ui/UIHooks.h"

void ConnectMine() {
    StateHooks::loadMine.Connect([] { InterMineMap::Send_LoadArcana(); });
    StateHooks::zoneUnlocksChecked.Connect(&InterMineMap::CheckArcanaOpen);
    PushHooks::arcanaQuestsChanged.Connect(&UIFactoryAchievement::LateRefresh);
    UIHooks::windowsRemoved.Connect(&UIMineSweep::ForgetRequest);
    PushHooks::plunderTicketsReset.Connect([] {
        // Without an open looting window there is nothing to redraw, and the reset is passed over.
        if (const auto looting = InterMineLooting::Opened())
            looting->UpdateTicket();
    });
}
