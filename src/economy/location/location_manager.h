#pragma once

#include "app/saves/saved.h"
#include "app/startup/i_initializable.h"
#include "economy/location/i_location_manager.h"
#include "engine/services/container.h"

namespace cr {

class GameStateMachine;
class IAnalyticsManager;
class IConfigProvider;
class LocationList;

class LocationManager : public Object, public ILocationManager, public IInitializableSync, public ITickable {
public:
    struct PersistentData {
        RECORD(PersistentData)

        int CurrentLocationIndex = 0;
        // Written for the reader of the file; the index is what counts.
        std::string CurrentLocation;
        float LevelTime = 0;
        // A move to this location has begun, and the gameplay start has not yet done its resets.
        bool IsNewLocation = false;
    };

    void Initialize() override;
    void Tick() override;

    bool IsNewLocation() const override { return _isNewLocation; }
    int CurrentLocationIndex() const override { return _persistentData ? _persistentData->CurrentLocationIndex : 0; }
    const LocationConfig& CurrentLocation() const override;
    float LevelTime() const override { return _persistentData->LevelTime; }
    const SceneConfig& GetCurrentSceneConfig() const override;
    const UIRoot& CurrentUIRootPrefab() const override;

    void CompleteCurrentLocation() override;
    void StartNextLocation() override;
    void ConfirmLocationEntered() override;

private:
    const LocationList& List() const;

    bool _isNewLocation = false;
    Injected<IConfigProvider> _configProvider;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<GameStateMachine> _gameStateMachine;
    mutable const LocationList* _locationList = nullptr;
    Saved<PersistentData> _persistentData;
};

}  // namespace cr
