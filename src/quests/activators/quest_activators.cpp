/*
 * Switches an ability on or off by the state of one quest, which is looked up by id on
 * initialization. Each activator subscribes to the quest manager's events and then evaluates once.
 * Evaluate takes no event data: it asks the manager again about its own quest, so events of other
 * quests merely repeat the answer. A null quest keeps the ability off.
 */
#include "quests/activators/quest_activators.h"

#include "quests/model/quests_collection.h"
#include "quests/registry/i_general_quests_manager.h"

namespace cr {

DESCRIBE(QuestActiveOrCompleteActivator) {
    FIELD(targetQuest).Required();
}

DESCRIBE(QuestConditionMetActivator) {
    FIELD(targetQuest).Required();
}

void QuestActiveOrCompleteActivator::OnInitialize() {
    _quest = QuestsCollection::FindInAll(targetQuest);
    _generalQuestsManager->QuestActivatedAction()
        .AddListener(this, &QuestActiveOrCompleteActivator::Evaluate)
        .AddTo(_disposable);
    _generalQuestsManager->QuestRewardReceivedAction()
        .AddListener(this, &QuestActiveOrCompleteActivator::Evaluate)
        .AddTo(_disposable);
    // Events report only later changes, so a quest already active or rewarded is picked up here.
    Evaluate();
}

void QuestActiveOrCompleteActivator::Evaluate() {
    if (_quest &&
        (_generalQuestsManager->IsQuestActive(*_quest) || _generalQuestsManager->IsQuestRewardReceived(*_quest))) {
        ActivateAbility();
    } else {
        DeactivateAbility();
    }
}

void QuestConditionMetActivator::OnInitialize() {
    _quest = QuestsCollection::FindInAll(targetQuest);
    _generalQuestsManager->QuestConditionsMetAction()
        .AddListener(this, &QuestConditionMetActivator::Evaluate)
        .AddTo(_disposable);
    Evaluate();
}

void QuestConditionMetActivator::OnDispose() {
    // Unsubscribing first keeps a later event from switching the released ability off again.
    _disposable.Dispose();
    ActivateAbility();
}

void QuestConditionMetActivator::Evaluate() {
    if (_quest && _generalQuestsManager->IsQuestConditionMet(*_quest)) {
        ActivateAbility();
    } else {
        DeactivateAbility();
    }
}

}  // namespace cr
