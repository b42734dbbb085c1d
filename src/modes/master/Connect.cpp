/*
 * Links the dungeon master window to the table and push hooks, so that those sides need not know
 * the window. The handlers store news in its static state first and then refresh the window if it
 * is open.
 */
#include "modes/master/InterDungeonMaster.h"
#include "net/PushHooks.h"
#include "protocol/enums/PartyEnums.h"
#include "tables/TableHooks.h"
#include "ui/panels/UGUIManager.h"

using Zelqor::Enum::eDUNGEON_MASTER_PARTY_STATE;

void ConnectContest() {
    TableHooks::dungeonMasterItemPenalty.Connect(
        [](int32_t itemID) -> std::optional<float> { return InterDungeonMaster::GetItemPenalty(itemID); });
    // The state is stored even while the window is closed, so that it is there when the window
    // opens.
    PushHooks::dungeonMasterPartyChanged.Connect([](eDUNGEON_MASTER_PARTY_STATE state, int32_t memberCount) {
        InterDungeonMaster::eState = state;
        InterDungeonMaster::nPartyMemberCount = memberCount;
        if (const auto window = UGUIManager::GetOpened<InterDungeonMaster>()) {
            window->UpdateState();
            window->UpdateMemberCount();
        }
    });
    PushHooks::dungeonMasterMatchEnded.Connect([](eDUNGEON_MASTER_PARTY_STATE state) {
        InterDungeonMaster::eState = state;
        // Any value but 0 still refuses a new registration, but only 1 holds back UpdatePartyList.
        // The 2 must therefore be set before the list is asked for below.
        InterDungeonMaster::requestRegistMatch = 2;
        if (const auto window = UGUIManager::GetOpened<InterDungeonMaster>()) {
            window->UpdateState();
            window->UpdatePartyList();
        }
    });
    PushHooks::dungeonMasterSeasonChanged.Connect(&InterDungeonMaster::OnSeasonChanged);
}
