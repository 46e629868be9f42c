/*
 * Implements spans of time and calendar readings, both held as counts of 100 ns ticks, and
 * converts them from and to text. Results outside the range are pulled back to its ends; a text
 * that does not parse gives nullopt, and impossible fields make the DateTime constructor throw.
 * Both Parse methods read through TimeScanner, which consumes the text from the front, so its
 * calls must follow the order of the fields. std::chrono does the calendar work in days from 1970,
 * and a constant shifts these to the start of year 1.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace cr {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t DaysBeforeUnixEpoch = 719'162;
// The last tick of 9999-12-31, as the years 1 to 9999 have 3,652,059 days.
constexpr int64_t LastDateTick = 3'652'059 * Duration::TicksPerDay - 1;

Duration NearestDuration(double ticks) {
    // Min() is one above the lowest int64_t so that its negation fits; std::max lifts that lowest
    // value to Min().
    return std::max(Duration::Min(), Duration::FromTicks(SaturatingCast<int64_t>(std::round(ticks))));
}

// Expects ticks of 0 or more, since the division rounds toward zero. Tick 0 gives day -719162 from
// 1970, which is 0001-01-01.
std::chrono::year_month_day CalendarDay(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / Duration::TicksPerDay - DaysBeforeUnixEpoch));
}

std::optional<int64_t> MidnightTicks(int year, int month, int day) {
    const auto date = std::chrono::year(year) / month / day;
    // chrono may keep a month or day in a single byte, where 257 could turn into 1, so the plain
    // ints are checked too. date.ok() refuses days that the month lacks, such as 30 February.
    if (year < 1 || year > 9999 || month != Clamp(month, 1, 12) || day != Clamp(day, 1, 31) || !date.ok()) {
        return std::nullopt;
    }
    return (std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch) * Duration::TicksPerDay;
}

std::optional<int64_t> ClockTicks(int hour, int minute, int second) {
    // The -1 that TimeScanner gives for a missing field is refused here, as are hour 24 and second
    // 60.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return (hour * 3600 + minute * 60 + second) * Duration::TicksPerSecond;
}

// Reads the fields of a date or a time from the front of a text.
struct TimeScanner {
    std::string_view Rest;

    // Consumes nothing when the symbol is absent, so callers can try one symbol after another.
    bool Take(char symbol) {
        const bool isThere = Rest.starts_with(symbol);
        Rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    std::string_view Digits() {
        const std::string_view digits = Rest.substr(0, Rest.find_first_not_of("0123456789"));
        Rest.remove_prefix(digits.size());
        return digits;
    }

    // Negative when there is none, which no field accepts.
    int Number() { return ParseNumber<int>(Digits()).value_or(-1); }
    int NumberAfter(char symbol) { return Take(symbol) ? Number() : -1; }

    // "hh:mm[:ss[.fraction]]", in ticks.
    std::optional<int64_t> Clock() {
        // Hour and minute are read in statements of their own because C++ does not fix the order
        // in which arguments are evaluated. Without a second colon the seconds are 0, but "10:30:"
        // yields -1 and is refused.
        const int hour = Number();
        const int minute = NumberAfter(':');
        const std::optional<int64_t> ticks = ClockTicks(hour, minute, Take(':') ? Number() : 0);
        if (!ticks || !Take('.')) {
            return ticks;
        }
        std::string fraction(Digits());
        if (fraction.empty()) {
            return std::nullopt;
        }
        // A tick is the seventh decimal of a second, so "25" becomes 2500000 ticks. Digits past
        // the seventh are cut off, not rounded.
        fraction.resize(7, '0');
        return *ticks + std::stoi(fraction);
    }
};

}  // namespace

Duration Duration::FromMilliseconds(double milliseconds) {
    return NearestDuration(milliseconds * TicksPerMillisecond);
}

Duration Duration::FromSeconds(double seconds) {
    return NearestDuration(seconds * TicksPerSecond);
}

Duration Duration::FromMinutes(double minutes) {
    return NearestDuration(minutes * TicksPerMinute);
}

Duration Duration::FromHours(double hours) {
    return NearestDuration(hours * TicksPerHour);
}

Duration Duration::FromDays(double days) {
    return NearestDuration(days * TicksPerDay);
}

std::optional<Duration> Duration::Parse(std::string_view text) {
    TimeScanner scanner{TrimText(text)};
    const bool isNegative = scanner.Take('-');
    int days = 0;
    // A dot before the first colon ends the days: "1.02:03:04.5" has them, while the dot in
    // "02:03:04.5" starts the fraction.
    if (scanner.Rest.find('.') < scanner.Rest.find(':')) {
        days = scanner.Number();
        scanner.Take('.');
    }
    const std::optional<int64_t> clock = scanner.Clock();
    // The limit of 10675199 days keeps the product below from overflowing; adding the clock
    // saturates by itself. Leftover characters make the text invalid.
    if (days < 0 || days > Max().Days() || !clock || !scanner.Rest.empty()) {
        return std::nullopt;
    }
    const Duration length = FromTicks(days * TicksPerDay) + FromTicks(*clock);
    return isNegative ? -length : length;
}

std::string Duration::ToString() const {
    // The fields carry the span's sign, so they are taken from the absolute value and one sign
    // goes in front: -36 hours gives "-1.12:00:00".
    const Duration length = Abs();
    const int64_t fraction = length._ticks % TicksPerSecond;
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", _ticks < 0 ? "-" : "",
                       length.Days() > 0 ? fmt::format("{}.", length.Days()) : "", length.Hours(), length.Minutes(),
                       length.Seconds(), fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

Duration Duration::operator+(Duration other) const {
    int64_t sum = 0;
    // A sum can overflow only when both spans have the same sign, so the sign of one tells which
    // end was passed.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
        return _ticks > 0 ? Max() : Min();
    }
    // The lowest int64_t can come up without an overflow and lies one below Min().
    return std::max(Min(), Duration(sum));
}

// Goes through double, which holds each tick count exactly up to 2^53, about 28 years.
Duration Duration::operator*(double factor) const {
    return NearestDuration(static_cast<double>(_ticks) * factor);
}

Duration Duration::operator/(double divisor) const {
    return NearestDuration(static_cast<double>(_ticks) / divisor);
}

// A time made as Local here has offset 0, as there is no parameter for one.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    const std::optional<int64_t> midnight = MidnightTicks(year, month, day);
    const std::optional<int64_t> clock = ClockTicks(hour, minute, second);
    if (!midnight || !clock) {
        throw std::out_of_range(
            fmt::format("There is no such time as {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    _ticks = *midnight + *clock;
}

DateTime DateTime::Max() {
    return FromTicks(LastDateTick);
}

// The offset is left at 0, so whoever makes a local time from ticks sets it afterwards.
DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    DateTime time;
    time._ticks = Clamp(ticks, 0, LastDateTick);
    time._kind = kind;
    return time;
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(DaysBeforeUnixEpoch * Duration::TicksPerDay, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    TimeScanner scanner{TrimText(text)};
    const int year = scanner.Number();
    const int month = scanner.NumberAfter('-');
    const std::optional<int64_t> midnight = MidnightTicks(year, month, scanner.NumberAfter('-'));
    // A date alone means midnight, but once a "T" or blank is taken a valid clock has to follow.
    const std::optional<int64_t> clock = scanner.Take('T') || scanner.Take(' ') ? scanner.Clock() : 0;
    if (!midnight || !clock) {
        return std::nullopt;
    }

    DateTime time = FromTicks(*midnight + *clock);
    if (scanner.Take('Z')) {
        time._kind = DateTimeKind::Utc;
    } else if (const bool isBehind = scanner.Take('-'); isBehind || scanner.Take('+')) {
        const std::optional<int64_t> offset = scanner.Clock();
        if (!offset) {
            return std::nullopt;
        }
        time._kind = DateTimeKind::Local;
        time._offsetMinutes = static_cast<int>(*offset / Duration::TicksPerMinute) * (isBehind ? -1 : 1);
    }
    return scanner.Rest.empty() ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToString() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const int64_t fraction = _ticks % Duration::TicksPerSecond; fraction > 0) {
        text += fmt::format(".{:07}", fraction);
        // ".2500000" becomes ".25". As the fraction is above 0, the trimming stops at a digit
        // before it reaches the dot.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Local) {
        // The sign is written apart because -90 minutes would split into -1 and -30 instead of
        // giving "-01:30".
        const int minutes = std::abs(_offsetMinutes);
        return text + fmt::format("{}{:02}:{:02}", _offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
    }
    return _kind == DateTimeKind::Utc ? text + 'Z' : text;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

// Times that are not local have offset 0 and keep their reading; 15:00 with 120 minutes becomes
// 13:00.
DateTime DateTime::ToUniversalTime() const {
    return FromTicks(_ticks - _offsetMinutes * Duration::TicksPerMinute, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime(Duration utcOffset) const {
    // Passing through universal time takes off an offset the time already had. The sum is still
    // marked Utc with offset 0, so both fields are set after it.
    DateTime local = ToUniversalTime() + utcOffset;
    local._kind = DateTimeKind::Local;
    local._offsetMinutes = RoundToInt(utcOffset.TotalMinutes());
    return local;
}

DateTime DateTime::operator+(Duration duration) const {
    DateTime sum = *this;
    // Duration's addition saturates, so the clamp gets a very large sum rather than a wrapped one.
    // Kind and offset stay as they were.
    sum._ticks = Clamp((Duration::FromTicks(_ticks) + duration).Ticks(), 0, LastDateTick);
    return sum;
}

}  // namespace cr
