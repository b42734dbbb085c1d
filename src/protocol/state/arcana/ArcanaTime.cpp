/*
 * Counts down to an end that is parsed from `date` and `time` on first use and then cached.
 */
#include "protocol/state/arcana/ArcanaTime.h"

#include "core/GameUtils.h"

namespace Zelqor::Struct {

TimeSpan _ARCANA_TIME::GetRemainTime() {
    constexpr TimeSpan kGrace(5 * TimeSpan::kTicksPerSecond);
    // A failed parse leaves the cache empty, so the next call tries again.
    if (!endTime)
        endTime = GameUtils::TryGetDateTime(date, time);
    return endTime ? GameUtils::GetRemainTime(*endTime + kGrace) : TimeSpan();
}

} // namespace Zelqor::Struct
