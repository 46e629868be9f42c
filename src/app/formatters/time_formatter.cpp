/*
 * Splits a duration into its parts and pads them into timer text. The overloads that take seconds
 * go through ToWholeMilliseconds, so rounding comes before the split and can carry into the next
 * part.
 */
#include "app/formatters/time_formatter.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/object.h"

namespace cr {
namespace {

Duration ToWholeMilliseconds(float seconds) {
    Require(std::abs(seconds) <= Duration::Max().TotalSeconds(), "The seconds do not fit a duration");
    // 59.9996 becomes 60000 ms and so shows as "1m 00s", not "59s".
    return Duration::FromMilliseconds(std::round(seconds * 1000.0));
}

}  // namespace

std::string TimeFormatter::ToShortTime(Duration time) {
    if (time.Days() > 0) {
        return Format("{0}d {1:D2}:{2:D2}:{3:D2}", time.Days(), time.Hours(), time.Minutes(), time.Seconds());
    }
    if (time.Hours() > 0) {
        return Format("{0}h {1}m {2:D2}s", time.Hours(), time.Minutes(), time.Seconds());
    }
    if (time.Minutes() > 0) {
        return Format("{0}m {1:D2}s", time.Minutes(), time.Seconds());
    }
    // A negative duration fails the tests above and lands here, where Abs drops the sign: -5
    // seconds gives "05s".
    return Format("{0:D2}s", time.Abs().Seconds());
}

std::string TimeFormatter::ToShortTime(float seconds) {
    return ToShortTime(ToWholeMilliseconds(seconds));
}

std::string TimeFormatter::ToFloatSeconds(float seconds) {
    const Duration time = ToWholeMilliseconds(seconds).Abs();
    // The division cuts to hundredths: 5.259 has 259 ms and gives "05.25".
    return Format("{0:D2}.{1:D2}", time.Seconds(), time.Milliseconds() / 10);
}

std::string TimeFormatter::ToFloatMinutes(Duration time) {
    return Format("{0:D2}:{1:D2}", time.Abs().Minutes(), time.Abs().Seconds());
}

std::string TimeFormatter::ToFloatMinutes(float seconds) {
    return ToFloatMinutes(ToWholeMilliseconds(seconds));
}

}  // namespace cr
