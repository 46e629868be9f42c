#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace cr {

// A span of time, in ticks of 100 ns. Arithmetic saturates at Min() and Max().
class Duration {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr Duration() = default;

    static constexpr Duration Zero() { return {}; }
    static constexpr Duration Max() { return FromTicks(std::numeric_limits<int64_t>::max()); }
    static constexpr Duration Min() { return FromTicks(-std::numeric_limits<int64_t>::max()); }
    static constexpr Duration FromTicks(int64_t ticks) { return Duration(ticks); }
    static Duration FromMilliseconds(double milliseconds);
    static Duration FromSeconds(double seconds);
    static Duration FromMinutes(double minutes);
    static Duration FromHours(double hours);
    static Duration FromDays(double days);

    // "[-][days.]hh:mm:ss[.fffffff]"
    static std::optional<Duration> Parse(std::string_view text);
    std::string ToString() const;

    // The whole span in one unit.
    constexpr int64_t Ticks() const { return _ticks; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }

    // The fields of a clock face, each with the span's sign.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    Duration Abs() const { return _ticks < 0 ? -*this : *this; }
    Duration operator-() const { return _ticks < Min()._ticks ? Max() : Duration(-_ticks); }
    Duration operator+(Duration other) const;
    Duration operator-(Duration other) const { return *this + -other; }
    Duration operator*(double factor) const;
    Duration operator/(double divisor) const;
    double operator/(Duration other) const { return static_cast<double>(_ticks) / static_cast<double>(other._ticks); }
    Duration& operator+=(Duration other) { return *this = *this + other; }
    Duration& operator-=(Duration other) { return *this = *this - other; }
    auto operator<=>(const Duration&) const = default;

private:
    constexpr explicit Duration(int64_t ticks) : _ticks(ticks) {}

    int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reading of a calendar and clock, in ticks from the start of year 1; arithmetic saturates at years 1 and 9999.
// Comparing and subtracting look at the readings alone, whatever their kinds. A local time carries its zone's offset.
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::out_of_range for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime UnixEpoch();

    // ISO 8601, "2031-05-04T13:20:00.25", followed by "Z" when universal and by the offset when local.
    // Parse also takes a date alone, a time without seconds, and a blank for the "T".
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const { return static_cast<Weekday>((_ticks / Duration::TicksPerDay + 1) % 7); }
    Duration TimeOfDay() const { return Duration::FromTicks(_ticks % Duration::TicksPerDay); }
    // The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    // The same moment on another clock. An unspecified time counts as universal.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime(Duration utcOffset) const;

    DateTime AddSeconds(double seconds) const { return *this + Duration::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + Duration::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + Duration::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + Duration::FromDays(days); }
    DateTime operator+(Duration duration) const;
    DateTime operator-(Duration duration) const { return *this + -duration; }
    Duration operator-(DateTime other) const { return Duration::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(Duration duration) { return *this = *this + duration; }
    DateTime& operator-=(Duration duration) { return *this = *this - duration; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    int _offsetMinutes = 0;
};

}  // namespace cr
