#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/injected.h"
#include "world/events/graffiti/graffiti_configs.h"
#include "world/events/launch/interactive_event_quest.h"
#include "world/events/launch/interactive_events_execute_ability.h"

namespace cr {

class IProgressManager;
class PaintOverEnemyGraffitiConfig;
template <class TConfig, class TData>
class Quest;

// The graffiti event: marks walls with rival pictures, starts the quest to paint them over, and ends when that
// quest's reward is claimed. Its walls, pictures and progress are saved, so an event survives a restart.
class GraffitiInteractiveEventsExecuteAbility : public InteractiveEventsExecuteAbility<GraffitiInteractiveEventConfig> {
    REFLECTED(GraffitiInteractiveEventsExecuteAbility, InteractiveEventsExecuteAbility<GraffitiInteractiveEventConfig>)

public:
    static constexpr const char* SaveKey = "InteractiveEvents/Graffiti";
    static constexpr const char* QuestId = "PaintOverEnemyGraffitiQuest";

    struct GraffitiData {
        RECORD(GraffitiData)

        std::string EnemyGraffitiConfigId;
        std::string PlayerGraffitiConfigId;
        bool IsPainted = false;
    };

    struct PersistentData {
        RECORD(PersistentData)

        // The walls of the running event by their identifiers; empty between events.
        std::map<std::string, GraffitiData> ActiveGraffities;
        // The first event has used the tutorial wall.
        bool TutorialCreated = false;
    };

    void Launch() override;

    const PersistentData& Data() const { return *_data; }

private:
    void Construct() override;
    // The quest goes with the scene's walls.
    void Dispose() override;

    void StartNew();
    // False when none of the saved walls stands in this scene.
    bool Continue();
    void Watch(GameUnit& wall);
    void OnQuestRewardReceived(Quest<void, void>* quest);
    std::shared_ptr<PaintOverEnemyGraffitiConfig> DescribeQuest(int target) const;
    GameUnit* FindWall(const std::string& id) const;

    Injected<IProgressManager> _progressManager;

    std::vector<Handle<GameUnit>> _graffities;
    std::shared_ptr<PersistentData> _data;
    InteractiveEventQuest _quest{QuestId};
    CompositeDisposable _disposable;
};

}  // namespace cr
