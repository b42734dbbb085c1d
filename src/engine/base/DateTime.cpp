/*
 * Turns tick counts into calendar fields and text, and text back into ticks. Civil() shifts the
 * day count to the epoch of std::chrono, and TryMake() shifts it back after checking the ranges.
 * Both ToString() methods hand Expand() a callback that renders one run of a pattern letter.
 * Parse() tries fixed patterns through ParseExact(), which ends in TryMake(), so text cannot yield
 * a date that does not exist.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Integers.h"
#include "engine/base/text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

namespace chrono = std::chrono;

constexpr int64_t kEpochDay = DateTime::UnixEpoch().Ticks() / TimeSpan::kTicksPerDay;
constexpr int64_t kLongest = std::numeric_limits<int64_t>::max();
constexpr int kLastYear = 9999;
constexpr size_t kFractionDigits = 7;
constexpr std::string_view kDigits = "0123456789";

constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

// Tick 0 lands on day -719162 of the chrono count, 0001-01-01. Plain division finds the day
// because a DateTime never holds negative ticks.
chrono::year_month_day Civil(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kEpochDay));
}

// Drops the sign, which TimeSpan::ToString() writes once for the whole. The width is a minimum:
// 123 at width 2 stays "123".
std::string Padded(int64_t number, size_t width) {
    return fmt::format("{:0{}}", std::abs(number), width);
}

// Cuts and does not round: 50 ms is 500000 ticks, padded to "0500000", so two digits give "05".
// More than seven letters still give seven digits.
std::string Fraction(int64_t ticks, size_t digits) {
    return Padded(ticks % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, digits);
}

std::string Name(std::string_view name, size_t letters) {
    return std::string(letters == 3 ? name.substr(0, 3) : name);
}

/// Replaces each run of a letter by `field(letter, length)`, where that gives something.
std::string Expand(std::string_view pattern, auto field) {
    std::string out;
    while (!pattern.empty()) {
        const char c = pattern[0];
        size_t length = std::min(pattern.find_first_not_of(c), pattern.size());
        // Escapes one character, however long the run of backslashes. After a final backslash the
        // length passes the end, hence the clamp below.
        if (c == '\\') {
            out += pattern.substr(1, 1);
            length = 2;
        } else if (c == '\'' || c == '"') {
            // An unclosed quote takes all the rest: the length is then one more than the pattern's
            // size, and the clamp below trims it.
            length = std::min(pattern.find(c, 1), pattern.size()) + 1;
            out += pattern.substr(1, length - 2);
        } else if (c != '%') {
            // Punctuation and unknown letters come back as nullopt and are copied as they stand. A
            // '%' is skipped, so "%h" reads as "h".
            const std::optional<std::string> text = field(c, length);
            out += text ? *text : pattern.substr(0, length);
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return out;
}

/// "", "Z" or an offset such as "+09:00".
bool IsZone(std::string_view text) {
    // Checks the shape alone, so "+0900" and "+09" pass too.
    return text.empty() || text == "Z" ||
           (text.size() >= 3 && text.size() <= 6 && (text[0] == '+' || text[0] == '-') &&
            text.find_first_not_of("0123456789:", 1) == std::string_view::npos);
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr auto kLimit = static_cast<double>(kLongest / kTicksPerMillisecond);
    // std::clamp would let NaN through, and casting that to an integer is undefined. The limit,
    // 922337203685477, is exact in a double, and its product with the ticks still fits in 64 bits.
    const double whole = std::isnan(milliseconds) ? 0 : std::clamp(std::round(milliseconds), -kLimit, kLimit);
    return TimeSpan(static_cast<int64_t>(whole) * kTicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum can only overflow when both signs agree, so the sign of `other` tells which end was
    // passed.
    return TimeSpan(__builtin_add_overflow(ticks, other.ticks, &sum) ? (other.ticks > 0 ? kLongest : -kLongest) : sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t rest = 0;
    return TimeSpan(__builtin_sub_overflow(ticks, other.ticks, &rest) ? (other.ticks < 0 ? kLongest : -kLongest)
                                                                      : rest);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    // A span under a day leaves out the days, and one of whole seconds the fraction: -90 s gives
    // "-00:01:30".
    if (pattern.empty())
        return std::string(ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss") +
               (ticks % kTicksPerSecond != 0 ? ToString(".fffffff") : "");
    return Expand(pattern, [this](char letter, size_t count) -> std::optional<std::string> {
        switch (letter) {
        case 'd': return Padded(Days(), count);
        case 'h': return Padded(Hours(), count);
        case 'm': return Padded(Minutes(), count);
        case 's': return Padded(Seconds(), count);
        case 'f': return Fraction(ticks, count);
        default: return std::nullopt;
        }
    });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto made = TryMake(year, month, day, hour, minute, second);
    if (!made)
        throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    *this = *made;
}

std::optional<DateTime> DateTime::TryMake(int year, int month, int day, int hour, int minute, int second) {
    // DaysInMonth() gives 0 for a bad year or month, so every day fails then and chrono sees only
    // real dates.
    if (day < 1 || day > DaysInMonth(year, month) || !InRange(hour, 24) || !InRange(minute, 60) || !InRange(second, 60))
        return std::nullopt;
    const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count() + kEpochDay;
    return DateTime((((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > kLastYear || month < 1 || month > 12)
        return 0;
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    constexpr std::string_view kLetters = "yMdHms";
    if (text.size() != pattern.size())
        return std::nullopt;
    // In the order of kLetters. What the pattern leaves out stays at midnight, the first of
    // January, year 1.
    std::array<int, kLetters.size()> parts{1, 1, 1};
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t part = kLetters.find(pattern[i]);
        if (part == std::string_view::npos ? text[i] != pattern[i] : !std::isdigit(text[i]))
            return std::nullopt;
        // A run builds up from the left: "2024" goes 2, 20, 202, 2024. The remainder keeps a run
        // of any length within 99999, so it cannot overflow.
        if (part != std::string_view::npos)
            parts[part] = (i > 0 && pattern[i - 1] == pattern[i] ? parts[part] % 10000 * 10 : 0) + (text[i] - '0');
    }
    return TryMake(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Strings::Trim(text);
    // Longer patterns come first: the bare date would also match "2024-05-01 12:30" and leave "
    // 12:30" to fail as a zone.
    for (const std::string_view pattern :
         {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm", "yyyy-MM-dd"}) {
        std::optional<DateTime> parsed = ParseExact(text.substr(0, pattern.size()), pattern);
        if (!parsed)
            continue;
        std::string_view rest = text.substr(pattern.size());
        if (pattern.ends_with('s') && rest.starts_with('.')) {
            std::string fraction(rest.substr(1, rest.find_first_not_of(kDigits, 1) - 1));
            rest.remove_prefix(fraction.size() + 1);
            // As seven digits the fraction counts ticks: ".5" becomes 5000000, half a second.
            // Further digits are dropped.
            fraction.resize(kFractionDigits, '0');
            parsed = *parsed + TimeSpan(std::stoll(fraction));
        }
        return IsZone(rest) ? parsed : std::nullopt;
    }
    return std::nullopt;
}

int32_t DateTime::Year() const {
    return int{Civil(ticks).year()};
}

int32_t DateTime::Month() const {
    return static_cast<int32_t>(unsigned{Civil(ticks).month()});
}

int32_t DateTime::Day() const {
    return static_cast<int32_t>(unsigned{Civil(ticks).day()});
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0: 2024-01-31 plus 1 gives 24289, which is year 2024, month 2, and
    // the day drops to 29. An index below 12 would fall in year 0.
    const int64_t index = Year() * 12 + Month() - 1 + int64_t{months};
    if (index < 12 || index / 12 > kLastYear)
        return months < 0 ? MinValue() : MaxValue();
    const auto year = static_cast<int>(index / 12);
    const auto month = static_cast<int>(index % 12 + 1);
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
    return Expand(pattern.empty() ? "yyyy-MM-dd HH:mm:ss" : pattern,
                  [this](char letter, size_t count) -> std::optional<std::string> {
                      switch (letter) {
                      case 'y': return Padded(count <= 2 ? Year() % 100 : Year(), count);
                      case 'M': return count <= 2 ? Padded(Month(), count) : Name(kMonths[Month() - 1], count);
                      case 'd': return count <= 2 ? Padded(Day(), count) : Name(kWeekdays[ToInt(Weekday())], count);
                      case 'H': return Padded(Hour(), count);
                      // Midnight and noon both show as 12: hour 0 gives 11 % 12 + 1, while hour 13
                      // gives 24 % 12 + 1 = 1.
                      case 'h': return Padded((Hour() + 11) % 12 + 1, count);
                      case 'm': return Padded(Minute(), count);
                      case 's': return Padded(Second(), count);
                      case 'f': return Fraction(ticks, count);
                      case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, count);
                      default: return std::nullopt;
                      }
                  });
}

// On failure `value` keeps what it had.
bool FromText(std::string_view text, DateTime& value) {
    const auto parsed = DateTime::Parse(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

// Stops at whole seconds, so Parse() reads the time back without its fraction.
std::string ToText(const DateTime& value) {
    return value.ToString();
}
