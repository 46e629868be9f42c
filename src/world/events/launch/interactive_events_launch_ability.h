#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "framework/units/ability.h"
#include "framework/updates/updatable.h"
#include "world/events/launch/interactive_events_execute_ability.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class IAnalyticsManager;
class IConfigProvider;
class IProgressManager;
class ITimeManager;
class InteractiveEventConfig;
class InteractiveEventListConfig;
class InteractiveEventsSettingsConfig;

// Runs the city's events one at a time, on the events unit beside their executors: the first event as soon as the
// launcher is on, then, after each event, a pause of Delay and a random event that did not run lately. An event that
// was running when the game closed is launched again after loading; its executor decides whether it goes on.
//
// The launcher is off while an event runs: the running executor holds it off.
class InteractiveEventsLaunchAbility : public Ability<GameUnit>, public IUpdatable {
    REFLECTED(InteractiveEventsLaunchAbility, Ability<GameUnit>)

public:
    static constexpr const char* SaveKey = "InteractiveEvents/Launch";

    struct PersistentData {
        RECORD(PersistentData)

        // Oldest first; the last one is the running or the last event.
        std::vector<std::string> PreviousEvents;
        bool IsActive = false;
        // Launches so far, relaunches after loading included.
        int Count = 0;
        DateTime LastLaunchTime;
    };

    DisposableAction<const InteractiveEventConfig&> EventStartAction;
    DisposableAction<const InteractiveEventConfig&> EventCompleteAction;

    // An event runs, and it is this one.
    bool IsEventActive(const InteractiveEventConfig& config) const;
    // These do nothing while an event runs.
    void LaunchParticular(const InteractiveEventConfig& config);
    void LaunchRandom();

    const PersistentData& Data() const { return *_data; }
    float Timer() const { return _timer; }

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override { DisableUpdates(); }
    void OnUpdate() override;

    Task<> Resume(std::string id);
    void Launch(const InteractiveEventConfig& config);
    void OnEventComplete();
    // Ends the running event's hold on the launcher and starts the pause again.
    void Release();

    Injected<IConfigProvider> _configProvider;
    Injected<IProgressManager> _progressManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<ITimeManager> _timeManager;

    std::shared_ptr<PersistentData> _data;
    const InteractiveEventsSettingsConfig* _settings = nullptr;
    const InteractiveEventListConfig* _events = nullptr;
    std::unordered_map<std::type_index, InteractiveEventsExecuteAbility<>*> _executors;
    Handle<InteractiveEventsExecuteAbility<>> _current;
    Subscription _completeSubscription;
    float _timer = 0;
};

}  // namespace cr
