#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

    // These round to a millisecond, and saturate.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60e3); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3600e3); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86400e3); }

    constexpr int64_t Ticks() const { return ticks; }

    // The parts as a clock shows them, each with the sign of the whole.
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks / kTicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>(ticks / kTicksPerHour % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(ticks / kTicksPerMinute % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(ticks / kTicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>(ticks / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(kTicksPerDay); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

    /// Letters d, h, m, s and f, with `\` or quotes around literal text. No pattern gives "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr double In(int64_t unit) const { return static_cast<double>(ticks) / static_cast<double>(unit); }

    int64_t ticks = 0;
};

enum class DayOfWeek : int32_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A wall-clock time with no zone: ticks since 0001-01-01. Arithmetic saturates at the years 1 and 9999.
/// The current time comes from Time::LocalNow() and Time::UtcNow().
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t count) : ticks(count < 0 ? 0 : count > kMaxTicks ? kMaxTicks : count) {}
    /// Throws std::out_of_range for a date or time that does not exist; values from outside go through TryMake().
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static std::optional<DateTime> TryMake(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// "yyyy-MM-dd", optionally followed by " " or "T" and "HH:mm[:ss[.f]]". A zone suffix is accepted and ignored.
    static std::optional<DateTime> Parse(std::string_view text);
    /// By a pattern of yyyy, MM, dd, HH, mm and ss; every other character must match as it stands.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::kTicksPerDay); }
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return TimeOfDay().Hours(); }
    int32_t Minute() const { return TimeOfDay().Minutes(); }
    int32_t Second() const { return TimeOfDay().Seconds(); }
    int32_t Millisecond() const { return TimeOfDay().Milliseconds(); }
    DayOfWeek Weekday() const { return static_cast<DayOfWeek>((ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// Keeps the day of the month where it can, else takes the month's last.
    DateTime AddMonths(int months) const;

    /// Letters y, M, d, H, h, m, s, f and t, in English. No pattern gives "yyyy-MM-dd HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    int64_t ticks = 0;
};

bool FromText(std::string_view text, DateTime& value);
std::string ToText(const DateTime& value);
