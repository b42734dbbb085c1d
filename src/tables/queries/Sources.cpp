/*
 * Gives the queries the current player, or one shared empty record when no game or user exists.
 */
#include "tables/queries/Sources.h"

#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"

Shared<Zelqor::Struct::_USER_DATA> QuerySources::Player() {
    static const auto nobody = MakeShared<Zelqor::Struct::_USER_DATA>();
    const Ref<GameData> game = GameData::Get();
    return game && game->UserData() ? game->UserData() : nobody;
}
