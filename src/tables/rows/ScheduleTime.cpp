/*
 * Turns a row's date and time numbers into a `DateTime` once.
 */
#include "tables/rows/ScheduleTime.h"

#include "core/GameUtils.h"

void FillScheduleTime(DateTime& value, int32_t date, int32_t time) {
    // Zero ticks mean unset, so a pair that failed is tried and logged again on the next call.
    if (value.Ticks() != 0)
        return;
    if (const auto parsed = GameUtils::TryGetDateTime(date, time))
        value = *parsed;
    else
        Log::Error("{0}.{1}", date, time);
}
