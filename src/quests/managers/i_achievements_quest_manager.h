#pragma once

#include "engine/core/disposable_action.h"
#include "quests/managers/i_base_quests_manager.h"

namespace cr {

class QuestsCollection;

// The location's two lists of achievements, all running at once, with the badge for new ones.
class IReadOnlyAchievementsQuestManager : public virtual IBaseQuestsManager {
public:
    virtual const DisposableAction<>& OnNewNotificationChanged() const = 0;
    // Definitions of the collection that run, are reached and wait for their claim, with every dependency claimed.
    virtual int CountQuestsHaveReward(const QuestsCollection& collection) = 0;
};

class IAchievementsQuestManager : public IReadOnlyAchievementsQuestManager {
public:
    virtual bool NeedViewNewNotification() const = 0;
    // Saves and announces the change.
    virtual void SetNeedViewNewNotification(bool value) = 0;
    // The categories of the two lists; empty where the location has none.
    virtual std::string MainQuestsCategory() const = 0;
    virtual std::string SideQuestsCategory() const = 0;
};

}  // namespace cr
