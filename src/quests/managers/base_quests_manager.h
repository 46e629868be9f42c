#pragma once

#include "engine/services/injected.h"
#include "quests/managers/i_base_quests_manager.h"

namespace cr {

// What every category manager answers through the registry, by its category.
class BaseQuestsManager : public Object, public virtual IBaseQuestsManager {
public:
    const IGeneralQuestsManager::QuestList& ActiveQuests() override {
        return _generalQuestsManager->GetActiveQuests(Category());
    }
    const IGeneralQuestsManager::QuestAction& QuestActivatedAction() override {
        return _generalQuestsManager->CategorizedQuestActivatedAction(Category());
    }
    const IGeneralQuestsManager::QuestAction& QuestProgressChangedAction() override {
        return _generalQuestsManager->CategorizedQuestProgressChangedAction(Category());
    }
    const IGeneralQuestsManager::QuestAction& QuestConditionsMetAction() override {
        return _generalQuestsManager->CategorizedQuestConditionsMetAction(Category());
    }
    const IGeneralQuestsManager::QuestAction& QuestRewardReceivedAction() override {
        return _generalQuestsManager->CategorizedQuestRewardReceivedAction(Category());
    }
    int GetActiveQuestWithConditionMetCount() override;
    void Activate(int /*level*/, bool /*isNewLevel*/) override {}

protected:
    // Entering a location anew forgets what its own quests did before, as after a wrap back to the first location:
    // their running quests are unregistered and their records wiped.
    void ForgetQuests(const class QuestsCollection& collection);

    Injected<IGeneralQuestsManager> _generalQuestsManager;
};

}  // namespace cr
