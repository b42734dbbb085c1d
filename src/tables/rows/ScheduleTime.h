#pragma once

#include "engine/Prelude.h"

/// Sets `value` from a row's yyyyMMdd and HHmmss, unless it is set already. A pair that is no date is logged and
/// leaves it unset.
void FillScheduleTime(DateTime& value, int32_t date, int32_t time);
