/*
 * Gives row code the player's record by reference, and the level from its point list.
 */
#include "tables/rows/CurrentPlayer.h"

#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/queries/Sources.h"

const Zelqor::Struct::_USER_DATA& CurrentPlayer() {
    return *QuerySources::Player();
}

int64_t CurrentPlayerLevel() {
    return CurrentPlayer().llPoint.At(Zelqor::Enum::ePOINT::LEVEL);
}
