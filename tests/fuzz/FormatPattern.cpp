/*
 * Uses the input as a format pattern for extreme values, then as a date.
 */
#include "core/numbers/BigNumber.h"
#include "engine/base/DateTime.h"
#include "engine/base/text/Format.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(FormatPattern) {
    Format(input, INT64_MIN, -999.995, 1e300, 0.5f, "text", DateTime::MaxValue(), TimeSpan(INT64_MIN), BigNumber(1e40));
    DateTime::Parse(input);
}
