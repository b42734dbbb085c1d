/*
 * Gives push handlers the current player record and defers hook calls through GameData's
 * instanceEvent.
 */
#include "net/pushes/PushSupport.h"

#include "flow/state/GameData.h"

namespace Network {

Shared<Struct::_USER_DATA> Player() {
    return GameData::Inst()->UserData();
}

void CallNextSecond(void (*function)()) {
    GameData::Inst()->instanceEvent.Renew(function);
}

} // namespace Network
