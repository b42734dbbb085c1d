#pragma once

#include <cstdint>

// Constants shared with the server.

namespace Zelqor::common {

// Ports
inline constexpr int32_t NET_AUTH_PORT = 15000;
inline constexpr int32_t NET_GAME_PORT = 15001;
inline constexpr int32_t NET_LEADERBOARD_PORT = 15002;
inline constexpr int32_t NET_CONTORL_PORT = 15003;
inline constexpr int32_t NET_INNER_PORT1 = 15004;
inline constexpr int32_t NET_INNER_PORT2 = 15010;
inline constexpr int32_t NET_LOG_PORT = 15009;

// Text lengths
inline constexpr int32_t IP_LEN = 16;
inline constexpr int32_t NAME_LEN = 1023;
inline constexpr int32_t NICKNAME_LEN = 24;
inline constexpr int32_t PASSWD_LEN = 255;
inline constexpr int32_t NULL_LEN = 1;
inline constexpr int32_t JSON_LEN = 2097152;
inline constexpr int32_t QUERY_LEN = 2097152;
inline constexpr int32_t MESSAGE_LEN = 1024;
inline constexpr int32_t DEVICE_LEN = 1024;
inline constexpr int32_t VERSION_LEN = 64;
inline constexpr int32_t PHONE_LEN = 32;
inline constexpr int32_t EMAIL_LEN = 128;
inline constexpr int32_t PROFILE_LEN = 256;
inline constexpr int32_t GCM_LEN = 512;
inline constexpr int32_t PARTYCODE_LEN = 8;
inline constexpr int32_t NICKNAME_COLOR_LEN = 6;

// Results
inline constexpr int32_t DATABASE_ERROR = -2;
inline constexpr int32_t CRITICAL_ERROR = -1;
inline constexpr int32_t FAIL = 0;
inline constexpr int32_t SUCCESS = 1;
inline constexpr int32_t WIN = 1;
inline constexpr int32_t LOSE = 0;

} // namespace Zelqor::common

namespace Zelqor::Define {

// Server and connection
inline constexpr int32_t MAX_USER = 1500;
inline constexpr int32_t MAX_CREATURE = 1'000'000;
inline constexpr int32_t HEART_BEAT = 300;
inline constexpr int32_t SAVE_TIME = 10;
inline constexpr int32_t ONLINE = 1;
inline constexpr int32_t OFFLINE = 0;

// Slots and decks
inline constexpr int32_t MAX_RANDOMABILITYSLOT = 5;
inline constexpr int32_t MAX_SPECIALABILITYSLOT = 2;
inline constexpr int32_t MAX_ACC_STARGRADE_LEVEL = 6;
inline constexpr int32_t MAX_CHARACTER_SLOT = 5;
inline constexpr int32_t MAX_CHARACTER_SLOT_DECK = 3;
inline constexpr int32_t MAX_ACC_SLOT_DECK = 3;
inline constexpr int32_t MAX_PET_SLOT_DECK = 3;
inline constexpr int32_t MAX_GUILD_BUFF_SLOT = 5;
inline constexpr int32_t MAX_GUILD_MEMBER_BUFF_VALUE = 15000;
inline constexpr int32_t MAX_PET_SLOT = 5;
inline constexpr int32_t MAX_GOLDCARD_SLOT = 5;
inline constexpr int32_t RELIC2_ITEMID = 301;
inline constexpr int32_t MAX_ITEM_MIX_COUNT = 4000;

// Cards, figures, trophies
inline constexpr int32_t MAX_FIGURE_ENCHANT_CONDITION_COUNT = 10;
inline constexpr int32_t MAX_FIGURE_COUNT = 400;
inline constexpr int32_t MAX_ACIENT_ENCHANT_VALUE = 250;
inline constexpr int32_t MAX_FIGURE_SELL_MAX_COUNT = 30;
inline constexpr int32_t MAX_GOLDCARD_ENCHANT_CONDITION_COUNT = 7;
inline constexpr int32_t MAX_GOLDCARD_SELL_MAX_COUNT = 30;
inline constexpr int32_t MAX_GOLDCARD_COUNT = 400;
inline constexpr int32_t MAX_GOLDCARD_COST = 14;
inline constexpr int32_t START_GOLDCARD_COST = 6;
inline constexpr int32_t MAX_TROPHY_ENCHANT_CONDITION_COUNT = 7;
inline constexpr int32_t MAX_TROPHY_SELL_MAX_COUNT = 30;
inline constexpr int32_t MAX_TROPHY_COUNT = 200;
inline constexpr int32_t MAX_GUARDIANCARD_ENCHANT_CONDITION_COUNT = 7;
inline constexpr int32_t MAX_GUARDIANCARD_SELL_MAX_COUNT = 30;
inline constexpr int32_t MAX_GUARDIANCARD_COUNT = 400;
inline constexpr int32_t SLATE_LEV_15 = 32500;
inline constexpr int32_t MAX_SUMMON_COUNT = 600;
inline constexpr int32_t MAX_MAILSLOT = 10;

// Point bounds
inline constexpr int64_t MAX_POINT = 9'200'000'000'000'000'000;
inline constexpr uint64_t MAX_UPOINT = 18'400'000'000'000'000'000U;
inline constexpr int64_t OVER_CHECK = 1'000'000'000'000'000'000;
inline constexpr int32_t OVER_CHECK_HALF = 1'000'000'000;

// Lists and rewards
inline constexpr int32_t MAX_QUEST = 100;
inline constexpr int32_t MAX_CHATBLOCK = 70;
inline constexpr int32_t MAX_CHAT_LIST = 50;
inline constexpr int32_t MAX_QUEST_MISSION = 2;
inline constexpr int32_t MAX_QUEST_REWARD = 2;
inline constexpr int32_t MAX_ITEM_REWARD = 2;
inline constexpr int32_t MAX_PATTERN_COMBINE = 4;
inline constexpr int32_t MAX_RELIC_ABILITY_COUNT = 2;
inline constexpr int32_t MAX_TITLE_LEVEL = 8;
inline constexpr int32_t MAX_MATCH_COUNT = 2;
inline constexpr int32_t MAX_CHECK_TROPHY_COUNT = 7;
inline constexpr int32_t MAX_RAID2_REWARD_COUNT = 4;
inline constexpr int32_t MAX_RELIC2_INTENSION_AB_COUNT = 1;
inline constexpr int32_t MAX_RELIC2_MISSIOIN_AB_COUNT = 1;
inline constexpr int32_t MAX_GUARDIANCARD_SLOT_BUFF = 2;
inline constexpr int32_t MAX_PLUNDER_REWARD_COUNT = 2;

// Features
inline constexpr int32_t ALLOW_CHAT_ZONEID = 202501;
inline constexpr int32_t MAX_BOX_OPEN = 200;
inline constexpr int32_t MAX_EVENT_SHOP = 20;
inline constexpr int32_t DEFAULT_EQUIP_SLATESLOT = 1;
inline constexpr int32_t MAX_GUILD_RANK_REWARD = 10;
inline constexpr int32_t GUILD_MEMBER_BUFF_FEE = 5;
inline constexpr int32_t COIN_SERVER_TEAMGROUP = 1;
inline constexpr int32_t GUILD_MAKE_SHOP_INDEX = 50001;
inline constexpr int32_t AUCTION_FEE = 5;
inline constexpr int32_t MAX_AUCTION_BUY_COUNT = 10;
inline constexpr int32_t MAX_AUCTION_SELL_COUNT = 10;
inline constexpr int32_t MAX_SOLDERDATA = 100;

} // namespace Zelqor::Define
