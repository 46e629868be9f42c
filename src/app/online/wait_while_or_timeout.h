#pragma once

#include <functional>

#include "engine/core/date_time.h"
#include "engine/tasks/task.h"

namespace cr {

// Waits, a frame at a time, while the condition holds, for at most the time-out on the device's clock, which runs
// whether or not the game is paused. Gives true when the time ran out first. A condition that is false at once ends it
// without a frame's wait. Stopping the task is how a caller gives up early.
Task<bool> WaitWhileOrTimeout(std::function<bool()> condition, Duration timeout);

}  // namespace cr
