#pragma once

#include <string>

#include "engine/services/injected.h"
#include "framework/activators/ability_activator.h"
#include "quests/model/quest_fwd.h"

namespace cr {

class IGeneralQuestsManager;

// Holds an ability off until a quest has started (or was claimed before): an area opens once its quest runs.
class QuestActiveOrCompleteActivator : public AbilityActivator {
    REFLECTED(QuestActiveOrCompleteActivator, AbilityActivator)

private:
    void OnInitialize() override;
    void OnDispose() override { _disposable.Dispose(); }
    void Evaluate();

    // The id of the quest, from any collection.
    std::string targetQuest;
    const QuestConfig<void, void>* _quest = nullptr;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
    CompositeDisposable _disposable;
};

// Holds an ability off until a quest's goal is reached. Removing the activator leaves the ability free.
class QuestConditionMetActivator : public AbilityActivator {
    REFLECTED(QuestConditionMetActivator, AbilityActivator)

private:
    void OnInitialize() override;
    void OnDispose() override;
    void Evaluate();

    std::string targetQuest;
    const QuestConfig<void, void>* _quest = nullptr;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
    CompositeDisposable _disposable;
};

}  // namespace cr
