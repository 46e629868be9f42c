#pragma once

#include <string>
#include <vector>

#include "engine/services/injected.h"
#include "quests/conditions/i_condition.h"
#include "quests/model/quest_fwd.h"

namespace cr {

class IAchievementsQuestManager;
class IGeneralQuestsManager;
class QuestsCollection;

// The quest runs. A quest that stops running is seen only at the next start of some quest. Quests are named by
// their ids, as the quest sheet gives them; an id that no collection has never holds.
class QuestActiveCondition : public Object, public ICondition {
    REFLECTED(QuestActiveCondition, Object)

public:
    std::string questConfig;

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;
    void OnInjected() override;

private:
    const cr::QuestConfig<void, void>* _quest = nullptr;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
};

// The quest's reward has been claimed.
class QuestCompleteCondition : public Object, public ICondition {
    REFLECTED(QuestCompleteCondition, Object)

public:
    std::string QuestConfig;

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;
    void OnInjected() override;

private:
    const cr::QuestConfig<void, void>* _quest = nullptr;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
};

// The quest's goal has been reached.
class QuestConditionsMetCondition : public Object, public ICondition {
    REFLECTED(QuestConditionsMetCondition, Object)

public:
    std::string QuestConfig;

    bool IsValid(const ConditionArguments& arguments = {}) const override;
    void AddChangeValidCallback(const Callback& callback, IGroupedDisposable& group) const override;
    void OnInjected() override;

private:
    const cr::QuestConfig<void, void>* _quest = nullptr;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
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
