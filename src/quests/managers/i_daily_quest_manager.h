#pragma once

#include "engine/core/date_time.h"
#include "quests/managers/i_base_quests_manager.h"

namespace cr {

class DailyQuestsConfig;

// The day's set of quests, renewed at midnight of the game clock, and the stages along its experience bar.
class IReadOnlyDailyQuestManager : public virtual IBaseQuestsManager {
public:
    // Until the set is renewed; zero once it is due.
    virtual Duration TimeLeft() const = 0;
    virtual bool IsRewardClaimed(int stage) const = 0;
};

class IDailyQuestManager : public IReadOnlyDailyQuestManager {
public:
    // The current location's, read on first need; null where it has none.
    virtual const DailyQuestsConfig* CurrentDailyQuestsConfig() = 0;
    // Renews the set when the day is over, and answers whether it did. Only while active.
    virtual bool IsResetQuestsIfNecessary() = 0;
    // Whether the stage can be claimed now: in range, reached by the experience, and not claimed today.
    virtual bool CanClaimReward(int stage) = 0;
    // Pays the stage and saves at once; refuses, answering false, a stage that cannot be claimed.
    virtual bool ClaimReward(int stage) = 0;
};

}  // namespace cr
