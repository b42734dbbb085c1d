/*
 * Brings the player record up to date when a day begins or attendance changes. The daily push
 * replaces the counters and limits in one go and lets ShowNewDay tell the windows a second later,
 * whereas the attendance pushes change just their own part. Without a player the handlers change
 * nothing and still return kHandled.
 */
#include "core/CoroutineAgent.h"
#include "net/pushes/PushSupport.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/contents/DailyPackets.h"
#include "ui/badges/BadgeManager.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace Network {
namespace {

constexpr float kNewDayRefreshDelay = 1;

void ShowNewDay() {
    BadgeManager::InstanceCheck("InterRank.BadgeCheckStageReward");
    PushHooks::attendanceReplaced();
    PushHooks::adBuffsChanged();
    PushHooks::shopLimitsReset();
    PushHooks::eventLimitsReset();
    PushHooks::summonLimitsReset();
    PushHooks::stageRewardReset();
    PushHooks::guildDayBegan();
    PushHooks::auctionCountsReset();
    PushHooks::tokenLimitReset();
    PushHooks::plunderTicketsReset();
}

// Compares the weekly times of the record and the push: if the record holds Monday the 3rd and the
// push Monday the 10th, a new week has begun; equal times mean the same week. If either side lacks
// the entry the answer is no, so nothing is cleared on missing data.
bool BeginsNewWeek(const _PACKET_BROADCAST_DAILY_INFO& day, const Struct::_USER_DATA& player) {
    const auto before = player.DateTime.At(DATETIME_WEEKLY);
    const auto after = day.DateTime.At(DATETIME_WEEKLY);
    return before && after && !after->IsEquals(before);
}

} // namespace

int32_t PacketManager::Recv_DATETIME_UPDATE(_PACKET_BROADCAST_DATETIME_UPDATE& data) {
    if (const auto player = Player())
        player->DateTime = data.DateTime;
    return kHandled;
}

int32_t PacketManager::Recv_DAILY_INFO(_PACKET_BROADCAST_DAILY_INFO& data) {
    const auto player = Player();
    if (!player)
        return kHandled;
    // This has to come before player->DateTime is overwritten below: afterwards both sides would
    // hold the same weekly time and the boss rewards would never be cleared.
    if (BeginsNewWeek(data, *player))
        Extensions_Struct::ClearReward(player->BossDamageReward);
    player->nDailyMaxZone = data.nDailyMaxZone;
    player->nDailyStageReward = data.nDailyStageReward;
    player->AttendData = data.AttendData;
    player->DateTime = data.DateTime;
    player->LimitCount = data.LimitCount;
    player->SummonADReward = data.SummonADReward;
    player->nDailyRushDungeonReward = data.nDailyRushDungeonReward;
    player->LimitShopData = data.LimitShopData;
    player->DailyPackage = data.DailyPackage;
    player->nDailyGuildDungeonReward = data.nDailyGuildDungeonReward;
    player->nWeekGuildPointRankingReward = data.nWeekGuildPointRankingReward;
    player->nAuctionBuyCount = data.nAuctionBuyCount;
    player->nAuctionSellCount = data.nAuctionSellCount;
    player->nDailyTokenCount = data.nDailyTokenCount;
    player->llPoint.TrySet(PLUNDER_TICKET, data.PlunderTicket);
    player->nWeeklySummonCount = data.nWeeklySummonCount;
    // The hooks run after the whole record has been copied, so their listeners do not meet a mix
    // of old and new limits.
    CoroutineAgent::DelaySecondsRoutine(&ShowNewDay, kNewDayRefreshDelay);
    return kHandled;
}

int32_t PacketManager::Recv_ATTEND_UPDATE(_PACKET_BROADCAST_ATTEND_UPDATE& data) {
    if (const auto player = Player()) {
        player->AttendData = data.AttendData;
        PushHooks::attendanceReplaced();
    }
    return kHandled;
}

int32_t PacketManager::Recv_AttendInfo(_PACKET_SEND_ATTEND_INFO& data) {
    const auto player = Player();
    if (!player)
        return kHandled;
    if (const auto attendance = player->AttendData.At(data.nAttendType)) {
        attendance->nAttendID = data.nAttendID;
        attendance->eAttendState = static_cast<eATTENDSTATE>(data.eAttendState);
    }
    // Raised even if the player has no entry of this attendance type.
    RaiseNextSecond<PushHooks::attendanceChanged>();
    return kHandled;
}

} // namespace Network
