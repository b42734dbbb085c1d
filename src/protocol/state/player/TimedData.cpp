/*
 * Converts stored date and time pairs into end times and remaining time, and formats timed records
 * for display as text.
 */
#include "protocol/state/player/TimedData.h"

#include "core/GameUtils.h"

namespace Zelqor::Struct {

void _BUFF_DATA::UpdateEndTime() {
    // When parsing fails, both the earlier end and remainTime stay as they were.
    if (const std::optional<DateTime> parsed = GameUtils::TryGetDateTime(nDate, nTime)) {
        endTime = parsed;
        remainTime = static_cast<float>(GameUtils::GetRemainTime(*endTime).TotalSeconds());
    }
}

TimeSpan _BUFF_DATA::GetRemainTime() {
    if (nDate == 0)
        return {};
    // Parses once and then reuses the end, so after nDate or nTime changes, UpdateEndTime must be
    // called.
    if (!endTime)
        UpdateEndTime();
    return endTime ? GameUtils::GetRemainTime(*endTime) : TimeSpan();
}

std::string _BUFF_DATA::ToString() const {
    // Truncating first shows 59.9 seconds as 59, not 60.
    return Format("{0}, {1}.{2},  remain: {3:0}", nBuffID, nDate, nTime, std::trunc(remainTime));
}

DateTime _SHOP_DATA::GetDateTime() const {
    return GameUtils::GetDateTime(nDate, nTime);
}

std::string _SHOP_DATA::ToString() const {
    return Format("{0} Count: {1}, Date: {2} {3}", nShopID, nCount, nDate, nTime);
}

std::string _PASS_REWARD::ToString() const {
    return Format("{0}, ({1},{2})", nPassID, nNormal, nPremium);
}

std::string _PASS_DATA::ToString() const {
    return Format("ShopID: {0}, ticket:{1}", nShopID, nTicket);
}

std::string _ATTEND_DATA::ToString() const {
    return Format("{0} {1}", nAttendID, eAttendState);
}

} // namespace Zelqor::Struct
