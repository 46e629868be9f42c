#pragma once

#include "engine/types/reflection.h"

namespace cr {

// The saved state of one quest, under its category, "/" and its id. Each kind derives its own record and adds its
// counters; the flags are set once and never cleared.
class QuestPersistentData : public Object {
    REFLECTED(QuestPersistentData, Object)

public:
    bool IsConditionsMet = false;
    bool IsRewardReceived = false;
    // Seconds the quest has been running.
    float Time = 0;
};

}  // namespace cr
