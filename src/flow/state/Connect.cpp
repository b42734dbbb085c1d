/*
 * Gives the core hooks the server's clock, or the device's while no GameData exists.
 */
#include "core/CoreHooks.h"
#include "flow/state/GameData.h"

namespace {

DateTime ServerTimeNow() {
    const Ref<GameData> game = GameData::Get();
    return game ? game->GetServerDateTimeNow() : Time::LocalNow();
}

} // namespace

void ConnectClientState() {
    CoreHooks::serverTimeNow.Connect(&ServerTimeNow);
}
