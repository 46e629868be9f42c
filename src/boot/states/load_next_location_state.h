#pragma once

#include "app/states/i_state.h"
#include "engine/services/injected.h"

namespace cr {

class GameStateMachine;
class ICurtain;
class ILoadingScreen;
class ILocationManager;
class ISceneManager;

// Loads the location that the location manager has moved on to, behind the loading screen, and starts gameplay on it.
class LoadNextLocationState : public Object, public ILoadNextLocationState {
public:
    Task<> OnEnter() override;

private:
    Injected<ICurtain> _curtain;
    Injected<ILoadingScreen> _loadingScreen;
    Injected<ISceneManager> _sceneManager;
    Injected<ILocationManager> _locationManager;
    Injected<GameStateMachine> _stateMachine;
};

}  // namespace cr
