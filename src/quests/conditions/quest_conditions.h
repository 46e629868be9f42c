#pragma once

#include <string>
#include <vector>

#include "engine/services/injected.h"
#include "quests/conditions/i_condition.h"
#include "quests/model/quest.h"
#include "quests/model/quests_collection.h"
#include "quests/registry/i_general_quests_manager.h"

namespace cr {

class IAchievementsQuestManager;

// A rule on the state of one quest, named by its id as the quest sheet gives it; an id that no collection has never
// holds. The registry's State answers it, and it is looked at again on each raise of the registry's Changed event.
template <bool (IGeneralQuestsManager::*State)(const cr::QuestConfig<>&),
          const IGeneralQuestsManager::QuestAction& (IGeneralQuestsManager::*Changed)() const>
class QuestStateCondition : public Object, public ICondition {
    REFLECTED_TEMPLATE(QuestStateCondition, Object) {}

public:
    // Each rule describes it under its own name.
    std::string QuestConfig;

    bool IsValid(const ConditionArguments& /*arguments*/ = {}) const override {
        return _quest && (*_generalQuestsManager.*State)(*_quest);
    }
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override {
        (*_generalQuestsManager.*Changed)().AddListener(this, [callback](Quest<>*) { callback(); }).AddTo(group);
    }
    void OnInjected() override { _quest = QuestsCollection::FindInAll(QuestConfig); }

private:
    const cr::QuestConfig<>* _quest = nullptr;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
};

// The quest runs. A quest that stops running is seen only at the next start of some quest.
class QuestActiveCondition
    : public QuestStateCondition<&IGeneralQuestsManager::IsQuestActive, &IGeneralQuestsManager::QuestActivatedAction> {
    REFLECTED(QuestActiveCondition,
              QuestStateCondition<&IGeneralQuestsManager::IsQuestActive, &IGeneralQuestsManager::QuestActivatedAction>)
};

// The quest's reward has been claimed.
class QuestCompleteCondition : public QuestStateCondition<&IGeneralQuestsManager::IsQuestRewardReceived,
                                                          &IGeneralQuestsManager::QuestRewardReceivedAction> {
    REFLECTED(QuestCompleteCondition, QuestStateCondition<&IGeneralQuestsManager::IsQuestRewardReceived,
                                                          &IGeneralQuestsManager::QuestRewardReceivedAction>)
};

// The quest's goal has been reached.
class QuestConditionsMetCondition : public QuestStateCondition<&IGeneralQuestsManager::IsQuestConditionMet,
                                                               &IGeneralQuestsManager::QuestConditionsMetAction> {
    REFLECTED(QuestConditionsMetCondition, QuestStateCondition<&IGeneralQuestsManager::IsQuestConditionMet,
                                                               &IGeneralQuestsManager::QuestConditionsMetAction>)
};

// Some running quest of the collections waits for its reward to be claimed, with its dependencies claimed.
class HaveQuestsRewardsCondition : public Object, public ICondition {
    REFLECTED(HaveQuestsRewardsCondition, Object)

public:
    std::vector<const QuestsCollection*> questsCollections;

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    // On every start, progress, reach and claim of any quest.
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IGeneralQuestsManager> _generalQuestsManager;
};

// An achievement is new to the player since the achievements tab was last looked at.
class HasNewAchievementCondition : public Object, public ICondition {
    REFLECTED(HasNewAchievementCondition, Object)

public:
    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;

private:
    Injected<IAchievementsQuestManager> _achievementsQuestManager;
};

}  // namespace cr
