#pragma once

#include "app/states/i_state.h"
#include "engine/services/injected.h"

namespace cr {

class GameStateMachine;
class ICurtain;
class IInitializationManager;
class ILoadingScreen;
class ILocationManager;
class ISceneManager;

// The start of the game: the consent, then the start-up work and the first location's load behind the loading
// screen, then gameplay.
class BootstrapState : public Object, public IDefaultState {
public:
    Task<> OnEnter() override;

private:
    Task<> LoadCurrentLocation();
    void OnConsentComplete();

    Injected<ICurtain> _curtain;
    Injected<ILoadingScreen> _loadingScreen;
    Injected<IInitializationManager> _initializationManager;
    Injected<ISceneManager> _sceneManager;
    Injected<GameStateMachine> _stateMachine;
    Injected<ILocationManager> _locationManager;
    bool _gdprIsComplete = false;
};

}  // namespace cr
