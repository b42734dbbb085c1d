#pragma once

// The codes shared with the server. They are unscoped, since records and tables mostly hold them as plain int32.
// A TOTAL_ member is the length of the arrays that its enumeration indexes, and may leave spare places.

#include "protocol/enums/AccountEnums.h"
#include "protocol/enums/BattleEnums.h"
#include "protocol/enums/CardEnums.h"
#include "protocol/enums/ItemEnums.h"
#include "protocol/enums/MineEnums.h"
#include "protocol/enums/PartyEnums.h"
#include "protocol/enums/QuestEnums.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/enums/StatEnums.h"
