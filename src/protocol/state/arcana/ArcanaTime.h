#pragma once

#include "engine/Prelude.h"

namespace Zelqor::Struct {

/// The end of something that runs in the base. Each derived record receives it under keys of its own.
struct _ARCANA_TIME {
    int32_t date = 0; ///< yyyyMMdd.
    int32_t time = 0; ///< HHmmss.

    /// Until five seconds past the end, which leaves the server time to finish: negative once over, zero without
    /// an end. The end is read once and kept.
    TimeSpan GetRemainTime();
    /// Call after changing `date` or `time`.
    void ResetEndTime() { endTime.reset(); }

    // The server may send the end under either pair of keys.
    RECORD(_ARCANA_TIME, FIELDS(date, time), FIELD_AS(date, "ToDate"), FIELD_AS(time, "ToTime"));

private:
    std::optional<DateTime> endTime;
};

} // namespace Zelqor::Struct
