/*
 * Manages the single quest of a city event on top of the general quest registry. An event fills a
 * definition through Describe, then passes it to Start or Resume, which both build the quest
 * through Create and differ in whether saved progress is dropped. Release and ReleaseAll take the
 * quest out of the registry again.
 */
#include "world/events/launch/interactive_event_quest.h"

#include <vector>

#include "economy/investor/i_investor_manager.h"
#include "economy/wallet/currency_amount.h"
#include "quests/managers/interactive_events_quests_manager.h"
#include "quests/model/quests_factory.h"
#include "quests/registry/i_general_quests_manager.h"

namespace cr {

bool InteractiveEventQuest::Is(const Quest<>* quest) const {
    return quest && quest->Id() == _id;
}

const DisposableAction<Quest<>*>& InteractiveEventQuest::RewardReceivedAction() const {
    return _generalQuestsManager->QuestRewardReceivedAction();
}

void InteractiveEventQuest::Describe(QuestConfig<>& config, int number, const Sprite* icon,
                                     const std::string& title) const {
    config.Id = _id;
    config.Number = number;
    config.Category = _eventsQuestsManager->Category();
    config.Icon = icon;
    // An empty title leaves the definition's localization key untouched.
    if (!title.empty()) {
        config.SetLocalizationKey(title);
    }
}

std::shared_ptr<CurrencyAmount> InteractiveEventQuest::InvestorReward() const {
    return _investorManager->GetReward();
}

void InteractiveEventQuest::Start(std::shared_ptr<QuestConfig<>> config) {
    // Saved data goes before the quest is started, so that the new run does not pick up progress
    // saved under the same id.
    _generalQuestsManager->DeleteQuestData(_eventsQuestsManager->Category(), _id);
    _generalQuestsManager->StartQuest(Create(std::move(config)));
}

void InteractiveEventQuest::Resume(std::shared_ptr<QuestConfig<>> config) {
    _generalQuestsManager->ActivateQuest(Create(std::move(config)));
}

void InteractiveEventQuest::ReleaseAll() {
    // The loop runs over a copy, so a deactivation that changes the registry's list cannot
    // invalidate it. The copy also keeps each quest alive during its own deactivation.
    for (const auto& running : std::vector(_generalQuestsManager->GetActiveQuests(_eventsQuestsManager->Category()))) {
        if (running->Id() == _id) {
            _generalQuestsManager->DeactivateQuest(running);
        }
    }
    _quest.reset();
}

std::shared_ptr<Quest<>> InteractiveEventQuest::Release() {
    // Moving the pointer out first leaves the member empty, so a second Release during the
    // deactivation finds nothing to do. The definition stays in _config, since the quest handed
    // back still points at it.
    auto quest = std::move(_quest);
    if (quest) {
        _generalQuestsManager->DeactivateQuest(quest);
    }
    return quest;
}

std::shared_ptr<Quest<>> InteractiveEventQuest::Create(std::shared_ptr<QuestConfig<>> config) {
    // The definition is stored before the quest is made from it, because the quest refers to this
    // object and not to a copy.
    _config = std::move(config);
    _quest = _questsFactory->CreateQuestByConfig(*_config);
    return _quest;
}

}  // namespace cr
