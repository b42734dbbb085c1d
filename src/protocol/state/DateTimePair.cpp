/*
 * Converts, copies, compares and prints a date and time kept as two integers, always working from
 * those fields with no cached result.
 */
#include "protocol/state/DateTimePair.h"

#include "core/GameUtils.h"

namespace Zelqor::Struct {

bool _DATETIME::TryDateTime(DateTime& dateTime) const {
    const std::optional<DateTime> parsed = GameUtils::TryGetDateTime(nDate, nTime);
    if (parsed)
        dateTime = *parsed;
    return parsed.has_value();
}

Shared<_DATETIME> _DATETIME::Clone() const {
    // Builds a separate record, so later edits to the copy leave this one unchanged.
    return MakeShared<_DATETIME>(*this);
}

bool _DATETIME::IsEquals(const Shared<_DATETIME>& other) const {
    return other && nDate == other->nDate && nTime == other->nTime;
}

std::string _DATETIME::ToString() const {
    // Prints the raw integers without padding: 20240105 and 90307 give "20240105 90307".
    return Format("{0} {1}", nDate, nTime);
}

} // namespace Zelqor::Struct
