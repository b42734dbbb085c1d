#pragma once

#include "protocol/state/player/UserData.h"

/// The start of a fight that is measured: virtual time, the sample tables, the battle's random numbers seeded, and the
/// sample "mid-game" player signed in with a defence that no monster gets through, so that the fight lasts.
Shared<Zelqor::Struct::_USER_DATA> SignInSturdyPlayer();
