#pragma once

#include <algorithm>

#include "engine/core/date_time.h"

namespace cr {

// A saved game keeps the moments at which its waits began and end, and reads them against the clock of a later run.
// A clock that ran ahead and was then put right leaves such moments in the future; these bring them back, so that no
// wait lasts longer than its own length and no time since is negative.

// The end of a wait of `length`: one further ahead of now than the whole wait starts the wait again from now.
inline DateTime WaitEnd(DateTime end, DateTime now, Duration length) {
    return end - now > length ? now + length : end;
}

// A moment that has passed: one that lies ahead of now stands at now.
inline DateTime Passed(DateTime moment, DateTime now) {
    return std::min(moment, now);
}

}  // namespace cr
