#pragma once

#include <memory>
#include <string>

#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "quests/model/quest_fwd.h"

namespace cr {

class CurrencyAmount;
class IGeneralQuestsManager;
class IInteractiveEventsQuestsManager;
class IInvestorManager;
class IQuestsFactory;
class Sprite;

// The one quest that a city event runs, kept in the events' category under a fixed id: made from a definition that
// the event fills in, registered while the event stands, and let go when its reward is claimed or its scene goes.
class InteractiveEventQuest {
public:
    explicit InteractiveEventQuest(std::string id) : _id(std::move(id)) {}

    bool Is(const Quest<>* quest) const;
    // Claims of the reward of any quest; Is tells this one.
    const DisposableAction<Quest<>*>& RewardReceivedAction() const;

    // What every event quest has: the id, the events' category, its number and icon, and the event's title where it
    // has one (otherwise the definition's own).
    void Describe(QuestConfig<>& config, int number, const Sprite* icon, const std::string& title) const;
    // An investor's reward, as the location earns now; none for a location that earns nothing yet.
    std::shared_ptr<CurrencyAmount> InvestorReward() const;

    // Starts the quest of the definition afresh, forgetting what a quest of this id saved before.
    void Start(std::shared_ptr<QuestConfig<>> config);
    // Registers the quest of the definition again with the progress it saved.
    void Resume(std::shared_ptr<QuestConfig<>> config);
    // Lets go any quest of this id that the registry still holds, this one's or one from before (in another scene,
    // say).
    void ReleaseAll();
    // Lets go the running quest, if any, and hands it back, so that a listener to the quest can keep it alive to the
    // end of the call.
    std::shared_ptr<Quest<>> Release();

private:
    std::shared_ptr<Quest<>> Create(std::shared_ptr<QuestConfig<>> config);

    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Injected<IInteractiveEventsQuestsManager> _eventsQuestsManager;
    Injected<IQuestsFactory> _questsFactory;
    Injected<IInvestorManager> _investorManager;

    std::string _id;
    std::shared_ptr<Quest<>> _quest;
    // The running quest points at its definition, so the definition lives as long as this does.
    std::shared_ptr<QuestConfig<>> _config;
};

}  // namespace cr
