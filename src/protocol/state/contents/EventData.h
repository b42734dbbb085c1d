#pragma once

#include "engine/Prelude.h"

namespace Zelqor::Struct {

/// A cell of the raffle board.
struct _EventGacha_RewardData {
    int32_t nID = 0;
    int32_t nEventItemID = 0; ///< What was drawn there; 0 while covered.
    RECORD(_EventGacha_RewardData, FIELDS(nID, nEventItemID));
};

struct _EventReward {
    int32_t nEventRewardID = 0;
    int32_t nComplete = 0; ///< 1 once claimed.
    RECORD(_EventReward, FIELDS(nEventRewardID, nComplete));
};

/// One running event of any kind.
struct _EventGacha {
    int32_t nEventID = 0;
    int32_t nEventComplete = 0;
    int32_t nEventEndDate = 0;
    int32_t nEventEndTime = 0;
    int32_t nEventDropEndDate = 0; ///< When its items stop dropping.
    int32_t nEventDropEndTime = 0;
    SharedList<Shared<_EventGacha_RewardData>> EventGacha; ///< The raffle board: 200 cells when whole.
    int32_t nDiceIndex = 0;                                ///< Place on the dice board, as an event item id.
    int32_t nDiceLap = 0;                                  ///< Laps completed.
    SharedList<Shared<_EventReward>> EventReward;
    RECORD(_EventGacha, FIELDS(nEventID, nEventComplete, nEventEndDate, nEventEndTime, nEventDropEndDate,
                               nEventDropEndTime, EventGacha, nDiceIndex, nDiceLap, EventReward));
};

struct _EventData {
    SharedList<Shared<_EventGacha>> Event;
    RECORD(_EventData, FIELDS(Event));
};

} // namespace Zelqor::Struct
