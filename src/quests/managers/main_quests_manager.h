#pragma once

#include <string>
#include <vector>

#include "app/saves/saved.h"
#include "economy/location/completion/i_location_quests.h"
#include "engine/services/container.h"
#include "quests/managers/base_quests_manager.h"
#include "quests/managers/i_main_quests_manager.h"

namespace cr {

class IAnalyticsManager;
class ILocationManager;
class IObjectCreator;
class IQuestsFactory;

// Runs the location's main quests: at most MaxConcurrentQuestCount at once, each as soon as its dependencies are
// claimed and its conditions hold, in the collection's order.
class MainQuestsManager : public BaseQuestsManager,
                          public IMainQuestsManager,
                          public ILocationQuests,
                          public ITickable {
public:
    static constexpr const char* SAVE_KEY = "QuestManager";

    struct PersistentData {
        RECORD(PersistentData)

        // Started and not yet claimed, in order of start.
        std::vector<std::string> ActiveQuests;
    };

    std::string Category() const override;
    void Activate(int level, bool isNewLevel) override;

    bool IsAllQuestComplete() const override;
    // After the start pass that follows the claim of a main quest: the end of a later location listens to it.
    const DisposableAction<>& QuestRewardReceivedAction() const override { return _rewardReceived; }
    using BaseQuestsManager::QuestRewardReceivedAction;
    int CountQuestsHaveReward(const QuestsCollection& collection) override;
    const cr::MainQuestsConfig* MainQuestsConfig() const override { return _config; }

    // Runs the start pass that condition changes asked for, once a frame at most.
    void Tick() override;

private:
    void StartNextQuests();
    bool IsEligible(const QuestConfig<>& config);
    void OnQuestConditionsMet(Quest<>* quest);
    void OnQuestRewardReceived(Quest<>* quest);

    const cr::MainQuestsConfig* _config = nullptr;
    bool _shouldStartNewQuests = false;
    Saved<PersistentData> _data;
    CompositeDisposable _disposable;
    CompositeDisposable _conditionsDisposable;
    DisposableAction<> _rewardReceived;

    Injected<IObjectCreator> _objectCreator;
    Injected<IQuestsFactory> _questsFactory;
    Injected<ILocationManager> _locationManager;
    Injected<IAnalyticsManager> _analyticsManager;
};

}  // namespace cr
