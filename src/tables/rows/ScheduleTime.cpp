#include "tables/rows/ScheduleTime.h"

void FillScheduleTime(DateTime& value, int32_t date, int32_t time) {
    if (value.Ticks() != 0)
        return;
    if (const auto parsed = DateTime::ParseExact(Format("{0:00000000}{1:000000}", date, time), "yyyyMMddHHmmss"))
        value = *parsed;
    else
        Log::Error("{0}.{1}", date, time);
}
