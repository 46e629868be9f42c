#include "economy/location/location_manager.h"

#include "app/analytics/i_analytics_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/states/game_state_machine.h"
#include "economy/location/location_config.h"
#include "economy/location/location_list.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/frame/engine.h"
#include "ui/root/ui_root.h"

namespace cr {

DESCRIBE(LocationManager::PersistentData) {
    FIELD(CurrentLocationIndex);
    FIELD(CurrentLocation);
    FIELD(LevelTime);
    FIELD(IsNewLocation);
}

void LocationManager::Initialize() {
    _locationList = &_configProvider->Get<LocationList>();
    const int count = static_cast<int>(_locationList->LocationConfigs.size());
    if (_persistentData.TryLoad(SaveKey())) {
        const int index = _persistentData->CurrentLocationIndex;
        if (index < 0 || index >= count) {
            Log::Warning(
                Format("The saved location {0} is not one of the {1}; the game goes on at the nearest", index, count));
            _persistentData->CurrentLocationIndex = Clamp(index, 0, count - 1);
            _persistentData->CurrentLocation = CurrentLocation().Id;
            _persistentData.Save();
        }
        // A move that was cut short before the gameplay start had done its resets is made good now.
        _isNewLocation = _persistentData->IsNewLocation;
        return;
    }
    _persistentData.Reset({.CurrentLocation = _locationList->LocationConfigs.front()->Id});
    _analyticsManager->ReportLevelStart(0);
}

void LocationManager::Tick() {
    if (_persistentData) {
        _persistentData->LevelTime += DeltaTime();
    }
}

const LocationConfig& LocationManager::CurrentLocation() const {
    return *List().LocationConfigs.at(CurrentLocationIndex());
}

const SceneConfig& LocationManager::GetCurrentSceneConfig() const {
    return *CurrentLocation().SceneConfig;
}

const UIRoot& LocationManager::CurrentUIRootPrefab() const {
    return *CurrentLocation().UIRootPrefab;
}

void LocationManager::CompleteCurrentLocation() {
    // The move itself, with its advance and its report, is StartNextLocation's. Until then the location stays the
    // current one, also across a restart, and only the time played on it is written now.
    _persistentData.Save();
}

void LocationManager::StartNextLocation() {
    // The location that is left runs on under the loading screen until the next one replaces it. Its records are
    // cleared below, so it must stand still: a build that finished meanwhile would write to a cleared record.
    if (const SceneConfig* left = CurrentLocation().SceneConfig) {
        Scenes().SwitchOff(left->MainScene);
        for (const std::string& scene : left->AdditionalScenes) {
            Scenes().SwitchOff(scene);
        }
    }
    const int count = static_cast<int>(List().LocationConfigs.size());
    _analyticsManager->ReportLevelFinish(CurrentLocationIndex());
    const int next = CurrentLocationIndex() + 1 == count ? 0 : CurrentLocationIndex() + 1;
    _persistentData->CurrentLocationIndex = next;
    if (!_persistentData.TryLoad(SaveKey())) {
        _persistentData.Reset({.CurrentLocationIndex = next});
    }
    _persistentData->CurrentLocation = CurrentLocation().Id;
    _persistentData->LevelTime = 0;
    _persistentData->IsNewLocation = true;
    _persistentData.Save();
    Service<IProgressManager>().ClearCategory(SaveKey());
    _analyticsManager->ReportLevelStart(next);
    _isNewLocation = true;
    _gameStateMachine->Enter<ILoadNextLocationState>();
    OnLocationIndexChanged.Invoke();
}

void LocationManager::ConfirmLocationEntered() {
    if (_persistentData && _persistentData->IsNewLocation) {
        _persistentData->IsNewLocation = false;
        _persistentData.Save();
    }
}

const LocationList& LocationManager::List() const {
    if (!_locationList) {
        _locationList = &_configProvider->Get<LocationList>();
    }
    return *_locationList;
}

}  // namespace cr
