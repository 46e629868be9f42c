#pragma once

#include "engine/core/disposable_action.h"

namespace cr {

// What the end of a location asks of its quests; the quest managers answer it. Where no service does, a location
// ends only by the level-complete window's other openers.
class ILocationQuests {
public:
    virtual ~ILocationQuests() = default;

    // Whether every main quest of the current location has been completed.
    virtual bool IsAllQuestComplete() const = 0;
    // Raised when the reward of any quest has been taken.
    virtual const DisposableAction<>& QuestRewardReceivedAction() const = 0;
};

}  // namespace cr
