/*
 * Routes arena and raid pushes to the windows that display them. The handlers are free functions
 * that look their window up at each push, so a connection holds no window, and a push whose window
 * is not found is dropped.
 */
#include "modes/pvp/InterPVPToast.h"
#include "modes/raid/InterRaid.h"
#include "modes/raid/InterRaidToast.h"
#include "net/PushHooks.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/contents/RaidData.h"

namespace {

void ShowPvpResult(Shared<Zelqor::Struct::_PVP_DATA> result) {
    if (const auto toast = UGUIManager::GetLoaded<InterPVPToast>())
        toast->SetResultData(result);
}

// Asks for an opened lobby, whereas the toast handlers accept one that is merely loaded.
void RefreshRaidLobby() {
    if (const auto lobby = UGUIManager::GetOpened<InterRaid>())
        lobby->UpdateData();
}

void RankRaidDamage(PushHooks::ListOf<Zelqor::Struct::_RAID_BATTLE_INFO> members) {
    if (const auto toast = UGUIManager::GetLoaded<InterRaidToast>())
        toast->UpdateBattleInfo(members);
}

void ShowRaidRewards(PushHooks::ListOf<Zelqor::Struct::_RAID_REWARD_INFO> members) {
    if (const auto toast = UGUIManager::GetLoaded<InterRaidToast>())
        toast->UpdateRewardInfo(members);
}

} // namespace

/// The arena's and the raid's answers to the pushes.
void ConnectMatched() {
    // Nothing in this file reacts to a push until these connections are made.
    PushHooks::pvpResultReceived.Connect(&ShowPvpResult);
    PushHooks::raidPartyChanged.Connect(&RefreshRaidLobby);
    PushHooks::raidDamageReported.Connect(&RankRaidDamage);
    PushHooks::raidRewardsReported.Connect(&ShowRaidRewards);
}
