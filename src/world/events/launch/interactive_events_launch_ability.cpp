/*
 * Drives the rotation of city events: it waits, picks an event, hands it to the matching executor
 * and listens for its end. Launch and Release are a pair: the first saves the event as active and
 * lets the executor hold the launcher off, the second undoes both and restarts the pause. The
 * saved history serves both to avoid recent events and, through its last entry, to name the one to
 * resume after loading.
 */
#include "world/events/launch/interactive_events_launch_ability.h"

#include "app/analytics/i_analytics_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/saves/i_progress_manager.h"
#include "engine/core/log.h"
#include "world/events/launch/interactive_event_config.h"

namespace cr {

DESCRIBE(InteractiveEventsLaunchAbility::PersistentData) {
    FIELD(PreviousEvents);
    FIELD(IsActive);
    FIELD(Count);
    FIELD(LastLaunchTime);
}

DESCRIBE(InteractiveEventsExecuteAbility<>) {}

DESCRIBE(InteractiveEventsLaunchAbility) {}

bool InteractiveEventsLaunchAbility::IsEventActive(const InteractiveEventConfig& config) const {
    return _data && _data->IsActive && _data->Count > 0 && !_data->PreviousEvents.empty() &&
           _data->PreviousEvents.back() == config.Id;
}

void InteractiveEventsLaunchAbility::Initialize() {
    _data = _progressManager->Get<PersistentData>(SaveKey);
    _settings = &_configProvider->Get<InteractiveEventsSettingsConfig>();
    _events = &_configProvider->Get<InteractiveEventListConfig>();
    for (InteractiveEventsExecuteAbility<>* executor : Unit().GetAbilities<InteractiveEventsExecuteAbility<>>()) {
        // Keyed by the executor's dynamic type, which Launch looks up from the type that the
        // config names.
        _executors[typeid(*executor)] = executor;
    }
    _timer = _settings->Delay;
    if (_data->IsActive && !_data->PreviousEvents.empty()) {
        // The saved flag stays true until the next frame, so LaunchRandom and LaunchParticular do
        // nothing before the relaunch.
        Resume(_data->PreviousEvents.back());
    }
}

// The first event ever comes at once; after that the pause runs.
void InteractiveEventsLaunchAbility::OnActivated() {
    // Launch adds to this list before it runs an executor, so an empty list means that no event
    // has got that far yet.
    if (_data->PreviousEvents.empty()) {
        LaunchParticular(*_settings->FirstEventConfig);
    } else {
        EnableUpdates();
    }
}

void InteractiveEventsLaunchAbility::OnUpdate() {
    if (_timer > 0) {
        // The launch comes on the update after the timer runs out: with 1 second left and steps of
        // 0.5, two updates count down and the third launches.
        _timer -= DeltaTime();
    } else {
        LaunchRandom();
    }
}

// An id that names no event any more frees the launcher, so that the rotation goes on.
Task<> InteractiveEventsLaunchAbility::Resume(std::string id) {
    const InteractiveEventConfig* config = _events->Find(id);
    co_await NextFrame();
    if (!config) {
        Log::Error("Can't resume interactive event " + id + ": no event has that id");
        Release();
        co_return;
    }
    _data->IsActive = false;
    Launch(*config);
}

void InteractiveEventsLaunchAbility::LaunchParticular(const InteractiveEventConfig& config) {
    if (!_data->IsActive) {
        Launch(config);
    }
}

// The buffer holds the event that just ended, so the same event never comes twice running. When the buffer holds
// every event, any event may come.
void InteractiveEventsLaunchAbility::LaunchRandom() {
    if (_data->IsActive || _events->Events.empty()) {
        return;
    }
    std::vector<const InteractiveEventConfig*> candidates;
    for (const InteractiveEventConfig* config : *_events) {
        if (std::ranges::find(_data->PreviousEvents, config->Id) == _data->PreviousEvents.end()) {
            candidates.push_back(config);
        }
    }
    if (candidates.empty()) {
        candidates.assign(_events->begin(), _events->end());
    }
    Launch(*candidates[GameRandom().Range(0, static_cast<int>(candidates.size()))]);
}

void InteractiveEventsLaunchAbility::Launch(const InteractiveEventConfig& config) {
    try {
        const auto found = _executors.find(config.Type().Info());
        Require(found != _executors.end(), "The events unit has no " + config.Type().Name());
        InteractiveEventsExecuteAbility<>& executor = *found->second;
        // Drops the oldest entry to make room: with a buffer of 2, launching C after A and B
        // leaves B and C. As the new id is added afterwards, even a buffer of 0 keeps one entry,
        // which IsEventActive and Resume need.
        if (std::ssize(_data->PreviousEvents) >= _settings->LastEventBuffer && !_data->PreviousEvents.empty()) {
            _data->PreviousEvents.erase(_data->PreviousEvents.begin());
        }
        _data->PreviousEvents.push_back(config.Id);
        _data->Count += 1;
        _data->LastLaunchTime = _timeManager->CurrentDateTime();
        _data->IsActive = true;
        // Saved before the executor runs, so that a game closed during the event finds it active
        // on the next load.
        _progressManager->Save(SaveKey);
        _current = &executor;
        AddDeactivator(&executor);
        // The subscription comes before Launch, so a completion raised while launching is heard.
        _completeSubscription = executor.OnComplete.AddListener(this, &InteractiveEventsLaunchAbility::OnEventComplete);
        executor.SetConfig(config);
        executor.Launch();
        _analyticsManager->ReportCoreEventStart(std::string(config.AssetName()), _data->Count);
        EventStartAction.Invoke(config);
    } catch (const std::exception& error) {
        Log::Error(Format("Can't launch interactive event {0} with exception {1}", config.Type().Name(), error.what()));
        Release();
    }
}

void InteractiveEventsLaunchAbility::OnEventComplete() {
    InteractiveEventsExecuteAbility<>* executor = _current.Get();
    const InteractiveEventConfig* config = executor ? executor->GetConfig() : nullptr;
    if (!config) {
        return;
    }
    // Launch sets the start time on a relaunch too, so a resumed event is timed from its relaunch,
    // not from its first start.
    const int seconds = static_cast<int>((_timeManager->CurrentDateTime() - _data->LastLaunchTime).TotalSeconds());
    _analyticsManager->ReportCoreEventFinish(std::string(config->AssetName()), _data->Count,
                                             executor->IsWon() ? "Win" : "Lose", seconds);
    // Release comes before the action, so listeners see no active event and may launch another.
    // The config was fetched earlier because Release clears _current.
    Release();
    EventCompleteAction.Invoke(*config);
}

void InteractiveEventsLaunchAbility::Release() {
    _completeSubscription.Dispose();
    _data->IsActive = false;
    _progressManager->Save(SaveKey);
    // The flag and the timer are set before the hold is lifted, so a launcher that comes on at
    // that moment already has the full pause ahead.
    _timer = _settings->Delay;
    // There is no executor here when resuming found no event or the launch failed before one was
    // chosen.
    if (InteractiveEventsExecuteAbility<>* executor = _current.Get()) {
        RemoveDeactivator(executor);
    }
    _current = {};
}

}  // namespace cr
