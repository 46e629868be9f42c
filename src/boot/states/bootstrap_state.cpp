/*
 * Queues the start-up work, asks for consent and has the consent callback set that work going,
 * while the loading screen follows its progress. The two paths meet at _gdprIsComplete, which
 * OnConsentComplete sets and OnEnter waits for before it enters gameplay.
 */
#include "boot/states/bootstrap_state.h"

#include "app/ads/local/local_ad_mediation.h"
#include "app/consent/user_consent_manager.h"
#include "app/scenes/i_scene_manager.h"
#include "app/startup/i_initialization_manager.h"
#include "app/states/game_state_machine.h"
#include "boot/states/gameplay_state.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "ui/loading/i_curtain.h"
#include "ui/loading/i_loading_screen.h"

namespace cr {
namespace {

// Gives the title a moment on screen, whatever the machine.
Task<> ShowTitle() {
    co_await Delay(1);
}

}  // namespace

Task<> BootstrapState::OnEnter() {
    _curtain->ShowImmediate();
    _loadingScreen->ShowImmediate();
    _curtain->Hide();
    _initializationManager->Initialize();
    // Both tasks are queued before the consent flow starts, because its callback executes the
    // queue.
    _initializationManager->InsertTask(0, ShowTitle);
    _initializationManager->AddTask([this] { return LoadCurrentLocation(); });
    // No start-up work runs before the player has answered.
    UserConsentManager::Instance().StartFlow([this] { OnConsentComplete(); });
    co_await _loadingScreen->Process(_initializationManager->OnProgressChanged);
    co_await _curtain->Show();
    _loadingScreen->HideImmediate();
    co_await Until([this] { return _gdprIsComplete; });
    _stateMachine->Enter<GameplayState>();
}

Task<> BootstrapState::LoadCurrentLocation() {
    _sceneManager->TryLoad(*_locationManager->CurrentLocation().SceneConfig, false);
    co_await _sceneManager->LoadingTask();
}

void BootstrapState::OnConsentComplete() {
    // The consent reaches the ad mediation before Execute, so the start-up tasks run with it
    // already set.
    LocalAdMediation::Instance().SetHasUserConsent(UserConsentManager::Instance().GdprConsent());
    _gdprIsComplete = true;
    _initializationManager->Execute();
}

}  // namespace cr
