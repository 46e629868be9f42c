#pragma once

#include "quests/managers/i_base_quests_manager.h"

namespace cr {

// The milestones of the location, completed one after another and claimed as soon as each is reached.
class IReadOnlyMasterQuestManager : public virtual IBaseQuestsManager {
public:
    // The milestone being worked on; after the last one that one stays. Null before any started.
    virtual Quest<>* CurrentQuest() = 0;
    virtual int CompleteAmount() = 0;
    virtual int QuestAmount() const = 0;
    // The main quest rewards that the completed milestones took.
    virtual int LastComplete() = 0;
    // In the first location, once every milestone is done: the location is to be finished.
    virtual bool IsNeedCallFinish() = 0;
};

class IMasterQuestManager : public IReadOnlyMasterQuestManager {
public:
    virtual void TryTakeReward() = 0;
    // Completes the first location and opens the level-complete window, unless it is open, when that is due.
    virtual void TryCallFinish() = 0;
};

}  // namespace cr
