/*
 * Turns numbers and times into display text or other units, and adds a few small helpers for
 * colours and tasks. GetUnitNumber() and GetSplitNumber() both take their power of 1000 from
 * UnitOf(), which needs a positive finite number, so each sorts out other input first. The
 * server's time, the localized texts and the shop buffs come through CoreHooks.
 */
#include "core/GameUtils.h"

#include "core/CoreHooks.h"
#include "core/CoroutineAgent.h"
#include "core/numbers/BigNumber.h"
#include "engine/time/Time.h"

#include <cmath>

namespace GameUtils {
namespace {

constexpr double kUnitBase = 1000;

/// The power of 1000 in a positive number. The logarithm alone can be one off, either way, next to an exact power.
int32_t UnitOf(double number) {
    constexpr double kRoundingSlack = 1 - 5e-16;
    // Rounding gives the nearer power and the comparison steps back if the number has not reached
    // it: 50,000 has a logarithm of about 1.57, which rounds to 2, but it is below 1,000,000, so
    // the unit is 1.
    const auto nearest = static_cast<int32_t>(std::round(std::log(number) / std::log(kUnitBase)));
    return number >= std::pow(kUnitBase, nearest) * kRoundingSlack ? nearest : nearest - 1;
}

/// Cuts off the fraction of the value as 15 digits show it, so 122.99999999999999 counts as 123.
double TruncateDecimal(double value) {
    return std::trunc(Strings::Parse<double>(FormatValue(value)).value_or(value));
}

} // namespace

std::string GetDigitNumber(double number) {
    return FormatValue(number, "#,0.##");
}

std::string GetUnitNumber(double number, int32_t placeDecimal) {
    // Zero and negative numbers leave here too, as they have no logarithm for UnitOf().
    if (number < kUnitBase || !std::isfinite(number))
        return FormatValue(TruncateToInt64(number));
    const int32_t unit = UnitOf(number);
    const auto scale = static_cast<float>(std::pow(10.0, placeDecimal));
    // The wanted decimals are moved before the point, cut there and moved back: 1239 with two
    // places becomes 1.239, 123.9, 123 and then 1.23.
    const auto scaled = static_cast<float>(TruncateDecimal(number / std::pow(kUnitBase, unit) * scale));
    return FormatValue(scaled / scale, "0.###") + BigNumber::GetUnitText(unit);
}

SplitNumber GetSplitNumber(double number) {
    constexpr double kPrecision = 1e15;
    if (number <= 0 || !std::isfinite(number))
        return {};
    const int32_t unit = UnitOf(number);
    // Cuts the mantissa to 15 decimals; 1,500,000 gives 1.5 and unit 2.
    return {std::trunc(number / std::pow(kUnitBase, unit) * kPrecision) / kPrecision, unit};
}

// The way back from GetSplitNumber(): 1.5 with weight 2 gives 1,500,000.
double GetNumber(double number, int32_t numberWeight) {
    return number * std::pow(10.0, 3.0 * numberWeight);
}

// The largest part above zero decides and the smaller ones are dropped, so 1 day and 5 hours reads
// as 1 day.
std::string TimeLaterString(DateTime dateTime) {
    const TimeSpan span = CoreHooks::serverTimeNow() - dateTime;
    if (span.Days() > 0)
        return Format(CoreHooks::localizedText("UI_Chat_String_22"), span.Days());
    if (span.Hours() > 0)
        return Format(CoreHooks::localizedText("UI_Chat_String_21"), span.Hours());
    if (span.Minutes() > 0)
        return Format(CoreHooks::localizedText("UI_Chat_String_20"), span.Minutes());
    return CoreHooks::localizedText("UI_Chat_String_19");
}

std::string OffsetUTC() {
    // The two clocks are read one after the other, so the difference is rounded to whole minutes
    // to remove the gap.
    const int64_t offset = std::llround((Time::LocalNow() - Time::UtcNow()).TotalMinutes());
    if (offset == 0)
        return {};
    // The sign is written separately, so -210 minutes splits into 3 and 30 behind a minus.
    const int64_t minutes = std::abs(offset);
    return Format(minutes % 60 == 0 ? "(UTC{0}{1})" : "(UTC{0}{1}:{2:00})", offset > 0 ? "+" : "-", minutes / 60,
                  minutes % 60);
}

// The zeros restore what an integer loses: 90500 becomes "090500", as the fixed-width pattern
// needs.
std::optional<DateTime> TryGetDateTime(int32_t date, int32_t time) {
    return DateTime::ParseExact(Format("{0:00000000}{1:000000}", date, time), "yyyyMMddHHmmss");
}

DateTime GetDateTime(int32_t date, int32_t time) {
    return TryGetDateTime(date, time).value_or(DateTime::MinValue());
}

TimeSpan GetRemainTime(DateTime expireTime) {
    return expireTime - CoreHooks::serverTimeNow();
}

// Counts back from the end: a buff of 3600 seconds that expires at 12:00 began at 11:00.
DateTime GetStartTime(int32_t shopID, DateTime expireTime) {
    const std::optional<float> seconds = CoreHooks::shopBuffSeconds(shopID);
    return seconds ? expireTime.AddSeconds(-*seconds) : DateTime::MinValue();
}

Color FromRGB(uint32_t color) {
    const auto channel = [color](int shift) { return static_cast<float>(color >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

int32_t CoroutineIndex() {
    // Unsigned, so that counting past the largest value wraps instead of overflowing.
    static uint32_t coroutineIndex = 0;
    return static_cast<int32_t>(coroutineIndex++);
}

Task WaitForSeconds(Callback<> routine, float delay) {
    return CoroutineAgent::DelaySeconds(std::move(routine), delay);
}

Task WaitForCondition(Delegate<bool()> func, Callback<> routine) {
    co_await Until{std::move(func)};
    routine();
}

} // namespace GameUtils
