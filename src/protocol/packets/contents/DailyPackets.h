/*
 * Declares the messages for daily counters, attendance and daily rewards. One large broadcast
 * carries the whole daily state, while smaller broadcasts carry only its date-time or attendance
 * lists. The stage and rush dungeon reward requests have no payload beyond their id, and their
 * replies return a counter that the large broadcast also holds under the same name. Code that
 * keeps this state therefore has several messages that can change the same values.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/DateTimePair.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/TimedData.h"

namespace Zelqor::Packet {

struct _PACKET_BROADCAST_DATETIME_UPDATE {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_DATETIME_UPDATE_ID;
    int32_t nID = kId;
    // Uses the same element type and member name as DateTime in the daily info broadcast, so one
    // routine can take in either list.
    SharedList<Shared<Struct::_DATETIME>> DateTime;
    RECORD(_PACKET_BROADCAST_DATETIME_UPDATE, FIELDS(nID, DateTime));
};

/// The counters that start afresh each day.
struct _PACKET_BROADCAST_DAILY_INFO {
    // This constant has no _ID ending and shares its name with the struct. The Protocol:: prefix
    // is what makes the name mean the id instead of the type.
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_DAILY_INFO;
    int32_t nID = kId;
    int32_t nDailyMaxZone = 0;
    // Also returned by _PACKET_RESPONSE_DAILY_STAGE_REWARD, so a stored copy has to be refreshed
    // from both messages.
    int32_t nDailyStageReward = 0;
    int32_t nDailyRushDungeonReward = 0;
    int32_t nDailyGuildDungeonReward = 0;
    int32_t nWeekGuildPointRankingReward = 0;
    int32_t nDailyTokenCount = 0;
    SharedList<Shared<Struct::_ATTEND_DATA>> AttendData;
    SharedList<Shared<Struct::_DATETIME>> DateTime;
    SharedList<Shared<Struct::_LIMIT_COUNT>> LimitCount;
    SharedList<int32_t> SummonADReward;
    // LimitShopData and DailyPackage share one element type, so swapping them by mistake would
    // still compile.
    SharedList<Shared<Struct::_SHOP_DATA>> LimitShopData;
    SharedList<Shared<Struct::_SHOP_DATA>> DailyPackage;
    int32_t nAuctionBuyCount = 0;
    int32_t nAuctionSellCount = 0;
    SharedList<int32_t> nSpecialMissionLevel;
    SharedList<Shared<Struct::_SPECIAL_MISSION_DATA>> SpecialMissionData;
    // The only 64-bit counter in this message. Copying it into an int32_t would lose values above
    // 2147483647.
    int64_t PlunderTicket = 0;
    int32_t nWeeklySummonCount = 0;
    RECORD(_PACKET_BROADCAST_DAILY_INFO,
           FIELDS(nID, nDailyMaxZone, nDailyStageReward, nDailyRushDungeonReward, nDailyGuildDungeonReward,
                  nWeekGuildPointRankingReward, nDailyTokenCount, AttendData, DateTime, LimitCount, SummonADReward,
                  LimitShopData, DailyPackage, nAuctionBuyCount, nAuctionSellCount, nSpecialMissionLevel,
                  SpecialMissionData, PlunderTicket, nWeeklySummonCount));
};

struct _PACKET_SEND_ATTEND_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_SEND_ATTEND_INFO_ID;
    int32_t nID = kId;
    int32_t nAttendType = 0;
    int32_t nAttendID = 0;
    // Held as a plain int32_t despite the e prefix, so the type doesn't limit it to known states.
    int32_t eAttendState = 0;
    RECORD(_PACKET_SEND_ATTEND_INFO, FIELDS(nID, nAttendType, nAttendID, eAttendState));
};

struct _PACKET_REQUEST_ATTEND_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ATTEND_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ATTEND_REWARD_ID;
    int32_t nID = kId;
    // Only the attendance id is sent. The nAttendType that accompanies it in
    // _PACKET_SEND_ATTEND_INFO is not repeated, so a receiver must look it up if needed.
    int32_t nAttendID = 0;
    RECORD(_PACKET_REQUEST_ATTEND_REWARD, FIELDS(nID, nAttendID));
};

struct _PACKET_RESPONSE_ATTEND_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ATTEND_REWARD_ID;
    int32_t nID = kId;
    // The reply has no attendance data. Updated entries have their own message,
    // _PACKET_BROADCAST_ATTEND_UPDATE.
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_ATTEND_REWARD, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_DAILY_STAGE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_DAILY_STAGE_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_DAILY_STAGE_REWARD_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_DAILY_STAGE_REWARD, FIELDS(nID));
};

struct _PACKET_RESPONSE_DAILY_STAGE_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_DAILY_STAGE_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Read this together with nReturnCode: it defaults to 0, so a reply in which it was never
    // filled looks the same as a real count of 0.
    int32_t nDailyStageReward = 0;
    RECORD(_PACKET_RESPONSE_DAILY_STAGE_REWARD, FIELDS(nID, nReturnCode, nDailyStageReward));
};

struct _PACKET_BROADCAST_ATTEND_UPDATE {
    static constexpr int32_t kId = Protocol::_PACKET_BROADCAST_ATTEND_UPDATE_ID;
    int32_t nID = kId;
    SharedList<Shared<Struct::_ATTEND_DATA>> AttendData;
    RECORD(_PACKET_BROADCAST_ATTEND_UPDATE, FIELDS(nID, AttendData));
};

struct _PACKET_REQUEST_DAILY_RUSH_DUNGEON_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_DAILY_RUSH_DUNGEON_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_DAILY_RUSH_DUNGEON_REWARD_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_DAILY_RUSH_DUNGEON_REWARD, FIELDS(nID));
};

struct _PACKET_RESPONSE_DAILY_RUSH_DUNGEON_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_DAILY_RUSH_DUNGEON_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nDailyRushDungeonReward = 0;
    RECORD(_PACKET_RESPONSE_DAILY_RUSH_DUNGEON_REWARD, FIELDS(nID, nReturnCode, nDailyRushDungeonReward));
};

} // namespace Zelqor::Packet
