#include "tables/queries/Sources.h"

#include "flow/state/GameData.h"
#include "protocol/state/UserData.h"

Shared<Zelqor::Struct::_USER_DATA> QuerySources::Player() {
    const Ref<GameData> game = GameData::Inst();
    return game && game->UserData() ? game->UserData() : MakeShared<Zelqor::Struct::_USER_DATA>();
}
