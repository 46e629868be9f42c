#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/injected.h"
#include "world/events/collectables/collectables_config.h"
#include "world/events/launch/interactive_event_quest.h"
#include "world/events/launch/interactive_events_execute_ability.h"

namespace cr {

class FindAllCollectablesConfig;
class IProgressManager;
template <class TConfig, class TData>
class Quest;

// The collectables event: puts one kind of collectable on a number of spots, starts the quest to find them, and
// ends when that quest's reward is claimed. Its spots and progress are saved, so an event survives a restart.
class CollectablesInteractiveEventsExecuteAbility
    : public InteractiveEventsExecuteAbility<CollectablesInteractiveEventConfig> {
    REFLECTED(CollectablesInteractiveEventsExecuteAbility,
              InteractiveEventsExecuteAbility<CollectablesInteractiveEventConfig>)

public:
    static constexpr const char* SaveKey = "InteractiveEvents/Collectables";
    static constexpr const char* QuestId = "FindAllCollectablesQuest";

    struct PersistentData {
        RECORD(PersistentData)

        // The kind of the running or the last event.
        std::string Id;
        // Spots still to collect, one being collected included.
        std::vector<std::string> Activated;
        std::vector<std::string> Collected;
        // The first event has used the tutorial kind and spot.
        bool TutorialCreated = false;
    };

    void Launch() override;

    const PersistentData& Data() const { return *_data; }

private:
    void Construct() override;
    // The quest goes with the scene's spots.
    void Dispose() override;

    void StartNew();
    // False when none of the saved spots stands in this scene.
    bool Continue();
    void Configure(GameUnit& spot, const CollectableConfig& kind);
    void Watch(GameUnit& spot);
    void OnSpotAbilityAdded(GameUnit& spot, AbilityBase& ability);
    void OnQuestRewardReceived(Quest<void, void>* quest);
    std::shared_ptr<FindAllCollectablesConfig> DescribeQuest(const CollectableConfig& kind) const;
    void ClearSpots();
    GameUnit* FindSpot(const std::string& id) const;
    const CollectableConfig* PickKind() const;

    Injected<IProgressManager> _progressManager;

    std::vector<Handle<GameUnit>> _collectables;
    std::shared_ptr<PersistentData> _data;
    InteractiveEventQuest _quest{QuestId};
    CompositeDisposable _disposable;
};

}  // namespace cr
