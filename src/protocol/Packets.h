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

#include "protocol/packets/ConnectionPackets.h"
#include "protocol/packets/contents/AuctionPackets.h"
#include "protocol/packets/contents/BarrackPackets.h"
#include "protocol/packets/contents/ChatPackets.h"
#include "protocol/packets/contents/DailyPackets.h"
#include "protocol/packets/contents/DungeonMasterPackets.h"
#include "protocol/packets/contents/EventPackets.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/packets/contents/PvpPackets.h"
#include "protocol/packets/contents/QuestPackets.h"
#include "protocol/packets/contents/RaidPackets.h"
#include "protocol/packets/contents/ShopPackets.h"
#include "protocol/packets/contents/WorkshopPackets.h"
#include "protocol/packets/contents/ZonePackets.h"
#include "protocol/packets/player/AccessoryPackets.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/packets/player/FigurePackets.h"
#include "protocol/packets/player/GoldCardPackets.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/packets/player/GuardianCardPackets.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/packets/player/RelicPackets.h"
#include "protocol/packets/player/SkillPackets.h"
#include "protocol/packets/player/SummonPackets.h"
#include "protocol/packets/player/TitlePackets.h"
#include "protocol/packets/player/TrophyPackets.h"
#include "protocol/packets/player/WalletPackets.h"
