#pragma once

#include <string>
#include <vector>

#include "app/saves/saved.h"
#include "engine/tasks/task.h"
#include "quests/managers/base_quests_manager.h"
#include "quests/managers/i_master_quest_manager.h"

namespace cr {

class ILocationManager;
class IQuestsFactory;
class ISceneManager;
class IWindowManager;
class MasterMainQuestsConfig;

// Runs the location's milestones: all start together, the current one is claimed as soon as it is reached, and when
// all are done in the first location, that location ends.
class MasterQuestManager : public BaseQuestsManager, public IMasterQuestManager {
public:
    static constexpr const char* SAVE_KEY = "MasterQuestManager";

    struct PersistentData {
        RECORD(PersistentData)

        // Started, in the collection's order.
        std::vector<std::string> ActiveQuests;
    };

    std::string Category() const override;
    void Activate(int level, bool isNewLevel) override;

    Quest<>* CurrentQuest() override;
    int CompleteAmount() override;
    int QuestAmount() const override;
    int LastComplete() override;
    bool IsNeedCallFinish() override;

    void TryTakeReward() override;
    void TryCallFinish() override;

private:
    void StartQuests();
    void OnQuestChanged(Quest<>* quest);
    // A second after loading, whatever the time scale.
    Task<> CallFinishLater();

    const MasterMainQuestsConfig* _config = nullptr;
    Saved<PersistentData> _data;
    CompositeDisposable _disposable;

    Injected<IQuestsFactory> _questsFactory;
    Injected<ILocationManager> _locationManager;
    Injected<ISceneManager> _sceneManager;
    Injected<IWindowManager> _windowManager;
};

}  // namespace cr
