#pragma once

// Every packet record. Most files want one family from packets/, or just Forward.h.
//
// A record is its wire format: the fields are the JSON keys, misspellings included, and are written in declared order.
// Go by a field's type, never by its prefix. `kId` is the record's "nID", and a request's `kReplyId` that of its
// answer.
//
// Fields that recur in replies:
// - `nReturnCode`: above 0 is a success; see ErrorCode.h for the rest.
// - `llPoint`: all points by `ePOINT`, replacing the client's. A field named after one point is that point's new total.
// - The ability block (`llAbility`, `LastAbility`, `fPenetRate`, `fHitRate`, `nPenalty`): the player's new stats.
//   Zone starts and trophies add `DungeonMasterLastAbility`.

#include "protocol/packets/AccessoryPackets.h"
#include "protocol/packets/AuctionPackets.h"
#include "protocol/packets/BarrackPackets.h"
#include "protocol/packets/ChatPackets.h"
#include "protocol/packets/CompanionPackets.h"
#include "protocol/packets/ConnectionPackets.h"
#include "protocol/packets/DailyPackets.h"
#include "protocol/packets/DungeonMasterPackets.h"
#include "protocol/packets/EventPackets.h"
#include "protocol/packets/FigurePackets.h"
#include "protocol/packets/GoldCardPackets.h"
#include "protocol/packets/GrowthPackets.h"
#include "protocol/packets/GuardianCardPackets.h"
#include "protocol/packets/GuildPackets.h"
#include "protocol/packets/ItemPackets.h"
#include "protocol/packets/MinePackets.h"
#include "protocol/packets/PlayerPackets.h"
#include "protocol/packets/PvpPackets.h"
#include "protocol/packets/QuestPackets.h"
#include "protocol/packets/RaidPackets.h"
#include "protocol/packets/RelicPackets.h"
#include "protocol/packets/ShopPackets.h"
#include "protocol/packets/SkillPackets.h"
#include "protocol/packets/SummonPackets.h"
#include "protocol/packets/TitlePackets.h"
#include "protocol/packets/TrophyPackets.h"
#include "protocol/packets/WalletPackets.h"
#include "protocol/packets/WorkshopPackets.h"
#include "protocol/packets/ZonePackets.h"
