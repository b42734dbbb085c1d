#pragma once

#include "engine/Prelude.h"
#include "protocol/enums/QuestEnums.h"

namespace Zelqor::Struct {

/// A running buff.
struct _BUFF_DATA {
    int32_t nBuffID = 0;
    int32_t nDate = 0; ///< With `nTime`, its end; 0 when it has none.
    int32_t nTime = 0;
    float remainTime = 0; ///< Seconds, as of the last `UpdateEndTime`; windows count it down.

    bool IsBuff() const { return remainTime > 0; }
    /// Reads the end anew and sets `remainTime`. An end that is no date changes nothing.
    void UpdateEndTime();
    /// Until the end as it was last read: negative once over, zero without an end.
    TimeSpan GetRemainTime();
    std::string ToString() const;

    RECORD(_BUFF_DATA, FIELDS(nBuffID, nDate, nTime, remainTime));

private:
    std::optional<DateTime> endTime;
};

/// Today's uses of an advert buff.
struct _LIMIT_COUNT {
    int32_t nLimitID = 0; ///< 1 to 4 for the buffs 101 to 104.
    int32_t nCount = 0;
    RECORD(_LIMIT_COUNT, FIELDS(nLimitID, nCount));
};

/// How often a limited good was bought.
struct _SHOP_DATA {
    int32_t nShopID = 0;
    int32_t nCount = 0;
    int32_t nDate = 0;
    int32_t nTime = 0;

    /// The zero date when unset.
    DateTime GetDateTime() const;
    std::string ToString() const;

    RECORD(_SHOP_DATA, FIELDS(nShopID, nCount, nDate, nTime));
};

/// One step of a pass, with the states of its two rewards.
struct _PASS_REWARD {
    int32_t nPassID = 0;
    int32_t nNormal = 0;
    int32_t nPremium = 0;

    std::string ToString() const;

    RECORD(_PASS_REWARD, FIELDS(nPassID, nNormal, nPremium));
};

struct _PASS_DATA {
    int32_t nShopID = 0;
    int32_t nTicket = 0; ///< Progress along the pass.
    SharedList<Shared<_PASS_REWARD>> PassReward;
    int32_t FirstIndex = 0;

    std::string ToString() const;

    RECORD(_PASS_DATA, FIELDS(nShopID, nTicket, PassReward, FirstIndex));
};

struct _ATTEND_DATA {
    int32_t nAttendID = 0;
    Enum::eATTENDSTATE eAttendState{};

    std::string ToString() const;

    RECORD(_ATTEND_DATA, FIELDS(nAttendID, eAttendState));
};

} // namespace Zelqor::Struct
