/*
 * Signs in a sample player for a repeatable fight, with the clock, tables and random seed set
 * before the data is read.
 */
#include "support/SturdyPlayer.h"

#include "engine/base/Random.h"
#include "protocol/enums/StatEnums.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"

Shared<Zelqor::Struct::_USER_DATA> SignInSturdyPlayer() {
    UseVirtualTime();
    LoadSampleTables();
    Random::Seed(1);
    const Shared<Zelqor::Struct::_USER_DATA> player = ReadSamplePlayer("mid-game");
    // Raised before the data is handed over below.
    player->LastAbility[Zelqor::Enum::LASTABILITY_DEFENCE] = "1000000000000000";
    GameData::Inst()->UpdateUserData(player);
    return player;
}
