#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace cr {

// Timer texts. No sign is shown. Seconds are rounded to a millisecond first, and throw if they are NaN or too many.
class TimeFormatter {
public:
    // "1d 02:03:04", "1h 2m 05s", "2m 05s" or "05s".
    static std::string ToShortTime(Duration time);
    static std::string ToShortTime(float seconds);

    // "05.25", without the whole minutes.
    static std::string ToFloatSeconds(float seconds);

    // "02:05", without the whole hours.
    static std::string ToFloatMinutes(Duration time);
    static std::string ToFloatMinutes(float seconds);
};

}  // namespace cr
