/*
 * Reads the emblem points and the last owned emblem from the current player, and works out the id
 * that follows.
 */
#include "growth/emblems/Emblems.h"

#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/CurrentPlayer.h"

int64_t Emblems::Points() {
    return CurrentPlayer().llPoint.At(Zelqor::Enum::EMBLEM);
}

int32_t Emblems::OwnedEmblem() {
    const auto& growth = CurrentPlayer().GrowthData;
    return growth ? growth->nEmblemIndex : 0;
}

// Any id but 0 gives itself plus one: 110005 gives 110006.
uint32_t Emblems::NextEmblem(int32_t owned) {
    return owned == 0 ? kFirstEmblem : static_cast<uint32_t>(owned) + 1;
}
