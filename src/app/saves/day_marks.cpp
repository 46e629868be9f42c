/*
 * Converts day flags to and from a JSON list, keeping their order.
 */
#include "app/saves/day_marks.h"

namespace cr {

DayMarks DayMarks::FromJson(const Json& json) {
    DayMarks marks;
    for (const Json& mark : json.AsArray()) {
        // Any integer but 0 reads as true.
        marks.push_back(mark.IsBool() ? mark.AsBool() : mark.AsInteger() != 0);
    }
    return marks;
}

Json DayMarks::ToJson() const {
    Json::Array marks;
    for (const bool mark : *this) {
        marks.emplace_back(mark);
    }
    return marks;
}

}  // namespace cr
