/*
 * Binds hooks raised by pushes, records, the UI and the game state to the hub and the displays
 * around it. The helpers look the hub up when a hook fires, not when it is connected, so
 * ConnectHud() may run before the hub exists; until then their events have no effect.
 */
#include "battle/hud/Connect.h"

#include "battle/hud/ADBuff.h"
#include "battle/hud/InterInGame.h"
#include "battle/hud/notices/UIItemGetToast.h"
#include "battle/hud/notices/UINotice.h"
#include "battle/hud/popups/InterPowerSaving.h"
#include "flow/state/StateHooks.h"
#include "net/PushHooks.h"
#include "protocol/RecordHooks.h"
#include "ui/UIHooks.h"

namespace {

/// An answer that calls an operation of the hub, if there is one.
Callback<> OnHub(void (InterInGame::*operation)()) {
    // Captured by value, because the callback outlives this call.
    return [operation] {
        if (const auto hub = InterInGame::Find())
            (*hub.*operation)();
    };
}

void ShowMineButton() {
    // A hub that loads later takes this button's state from the player's data in its OnStart().
    if (const auto hub = InterInGame::Find())
        hub->goMine->SetActive(true);
}

void ToastRewards(PushHooks::Rewards rewards) {
    if (const auto hub = InterInGame::Find())
        hub->uiItemGetToast->AddReward(rewards);
}

void TallyRewards(PushHooks::Rewards points, PushHooks::Rewards items) {
    if (const auto screen = UGUIManager::GetOpened<InterPowerSaving>())
        screen->UpdateGameInfo(points, items);
}

} // namespace

void ConnectHud() {
    // Static functions connect directly, as they find the hub themselves; member operations need
    // OnHub().
    PushHooks::pointsChanged.Connect(&InterInGame::RefreshPoints);
    RecordHooks::minePointsChanged.Connect(&InterInGame::RefreshPoints);
    PushHooks::obtainableRubyChanged.Connect(OnHub(&InterInGame::UpdateObtainableRuby));
    PushHooks::pickPowerChanged.Connect(OnHub(&InterInGame::UpdatePickPower));
    PushHooks::raidStateChanged.Connect(OnHub(&InterInGame::UpdateRaidButton));
    UIHooks::hubWindowsClosed.Connect(OnHub(&InterInGame::ClearMainToggle));
    StateHooks::closeHubMenu.Connect(&InterInGame::CloseMenu);
    PushHooks::adBuffsChanged.Connect(&ADBuff::ADBuffUpdate);
    PushHooks::mineUnlocked.Connect(&ShowMineButton);
    PushHooks::noticeReceived.Connect(&UINotice::Add);
    PushHooks::repeatRewarded.Connect(&ToastRewards);
    PushHooks::rewardedWhilePowerSaving.Connect(&TallyRewards);
}
