#pragma once

#include "quests/managers/i_base_quests_manager.h"

namespace cr {

class MainQuestsConfig;
class QuestsCollection;

// The location's main storyline.
class IMainQuestsManager : public virtual IBaseQuestsManager {
public:
    // Whether every main quest of the location has been claimed; true for none.
    virtual bool IsAllQuestComplete() const = 0;
    // The collection's running quests that are reached and not claimed.
    virtual int CountQuestsHaveReward(const QuestsCollection& collection) = 0;
    virtual const cr::MainQuestsConfig* MainQuestsConfig() const = 0;
};

}  // namespace cr
