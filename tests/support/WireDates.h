#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>

// A moment as the records write it: the day as yyyyMMdd and the time of day as HHmmss.

inline int32_t DateOf(DateTime time) {
    return time.Year() * 10000 + time.Month() * 100 + time.Day();
}

inline int32_t TimeOf(DateTime time) {
    return time.Hour() * 10000 + time.Minute() * 100 + time.Second();
}
