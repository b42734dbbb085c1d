#include "tables/rows/CurrentPlayer.h"

#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/state/UserData.h"

const Zelqor::Struct::_USER_DATA& CurrentPlayer() {
    static const Zelqor::Struct::_USER_DATA nobody;
    const Ref<GameData> game = GameData::Get();
    return game && game->UserData() ? *game->UserData() : nobody;
}

int64_t CurrentPlayerLevel() {
    return CurrentPlayer().llPoint.At(Zelqor::Enum::ePOINT::LEVEL);
}
