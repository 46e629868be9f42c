#pragma once

#include <vector>

#include "engine/types/value_types.h"

namespace cr {

// One flag a day of a calendar, saved as a list of booleans. Older saves wrote 0 and 1, which read as the flags they
// meant.
struct DayMarks : std::vector<bool> {
    using std::vector<bool>::vector;

    static DayMarks FromJson(const Json& json);
    Json ToJson() const;
};

}  // namespace cr
