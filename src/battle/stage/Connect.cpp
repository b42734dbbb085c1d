/*
 * Connects network, push, state and interface hooks to the stage, the battle result and the
 * canvas. Handlers that need the stage manager or the canvas look for it when they are called, so
 * a message that arrives without one is dropped or answered with an empty reference.
 */
#include "battle/stage/Connect.h"

#include "battle/stage/StageManager.h"
#include "battle/stage/screens/InterBattleResult.h"
#include "battle/stage/screens/UICanvas.h"
#include "flow/state/GameData.h"
#include "flow/state/StateHooks.h"
#include "net/PushHooks.h"
#include "net/SocketMng.h"
#include "ui/UIHooks.h"
#include "ui/animated/DamageText.h"

namespace {

void ConnectZoneChanges() {
    Network::resumeBattle.Connect([] {
        if (StageManager::Inst)
            StageManager::Inst->ReLogin();
    });
    PushHooks::raidZoneReserved.Connect([](int32_t zoneID) {
        if (StageManager::Inst)
            StageManager::Inst->StageChangeLock(static_cast<uint32_t>(zoneID));
    });
    PushHooks::raidZoneDue.Connect([](int32_t zoneID) {
        if (StageManager::Inst)
            StageManager::Inst->StageChange(static_cast<uint32_t>(zoneID));
    });
    PushHooks::dungeonMasterZoneClosed.Connect([] {
        // The zone type is checked as well, so this message does not throw the player out of
        // another kind of zone.
        if (StageManager::Inst && GameData::Inst()->zoneType == Zelqor::Enum::ZONETYPE_DUNGEONMASTER)
            StageManager::Inst->DungeonExit();
    });
}

void ConnectResult() {
    PushHooks::rewardPushBegan.Connect([](Zelqor::Enum::eUI kind) {
        // Cleared when a push begins, so the rewards added after it do not mix with those of the
        // previous one.
        InterBattleResult::ClearReward();
        InterBattleResult::eUI = kind;
    });
    PushHooks::battleRewarded.Connect(&InterBattleResult::AddReward);
    StateHooks::dismissBattleFailure.Connect(&InterBattleResult::DismissFailure);
}

} // namespace

void ConnectStage() {
    ConnectZoneChanges();
    ConnectResult();
    UIHooks::takeDamageText.Connect([](int32_t type) {
        const Ref<UICanvas> canvas = UICanvas::Get();
        return canvas ? canvas->GetDamageText(type) : Ref<DamageText>();
    });
}
