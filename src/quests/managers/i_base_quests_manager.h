#pragma once

#include <string>

#include "quests/registry/i_general_quests_manager.h"

namespace cr {

// One family of quests (main, master, ...): which of its definitions run, their restoring, and their events.
class IBaseQuestsManager {
public:
    virtual ~IBaseQuestsManager() = default;

    virtual std::string Category() const = 0;
    virtual const IGeneralQuestsManager::QuestList& ActiveQuests() = 0;
    virtual const IGeneralQuestsManager::QuestAction& QuestActivatedAction() = 0;
    virtual const IGeneralQuestsManager::QuestAction& QuestProgressChangedAction() = 0;
    virtual const IGeneralQuestsManager::QuestAction& QuestConditionsMetAction() = 0;
    virtual const IGeneralQuestsManager::QuestAction& QuestRewardReceivedAction() = 0;
    // Running quests whose goal is reached and whose reward waits: the badge of the heads-up display.
    virtual int GetActiveQuestWithConditionMetCount() = 0;
    // At every start of gameplay, after the registry.
    virtual void Activate(int level, bool isNewLevel) = 0;
};

}  // namespace cr
