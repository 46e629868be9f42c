#include "boot/states/load_next_location_state.h"

#include "app/scenes/i_scene_manager.h"
#include "app/states/game_state_machine.h"
#include "boot/states/gameplay_state.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "ui/loading/i_curtain.h"
#include "ui/loading/i_loading_screen.h"

namespace cr {

Task<> LoadNextLocationState::OnEnter() {
    _curtain->ShowImmediate();
    _loadingScreen->ShowImmediate();
    _curtain->Hide();
    // The next location may be played in the scene of the last, and it must still start from its scene's own state.
    _sceneManager->Load(*_locationManager->CurrentLocation().SceneConfig, false);
    co_await _sceneManager->LoadingTask();
    co_await _loadingScreen->Process(1);
    co_await _curtain->Show();
    _loadingScreen->HideImmediate();
    _stateMachine->Enter<GameplayState>();
}

}  // namespace cr
