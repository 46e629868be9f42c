/*
 * Brings a location into play in a fixed order: shop, windows and wallet, then the scene, then
 * quests, tutorials and the investor, and after these the curtain and the popups. IsNewLocation
 * tells several of the services to start afresh, so ConfirmLocationEntered has to come after the
 * last of them has been given it.
 */
#include "boot/states/gameplay_state.h"

#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "app/scenes/i_scene_manager.h"
#include "app/startup/i_initialization_manager.h"
#include "economy/investor/i_investor_manager.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "economy/offline/i_out_of_play_manager.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/localization/localized_string.h"
#include "meta/gifts/i_daily_gifts_manager.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/shop/i_shop_manager.h"
#include "quests/managers/i_achievements_quest_manager.h"
#include "quests/managers/i_daily_quest_manager.h"
#include "quests/managers/i_main_quests_manager.h"
#include "quests/managers/i_master_quest_manager.h"
#include "quests/managers/i_weekly_quests_manager.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "ui/buttons/click_effect_controller.h"
#include "ui/buttons/click_layer_config.h"
#include "ui/loading/i_curtain.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/toasts/i_system_message_manager.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

Task<> GameplayState::OnEnter() {
    _shopManager->Activate(_locationManager->IsNewLocation());
    _windowManager->Initialize();
    _walletManager->Initialize(_locationManager->CurrentLocationIndex(), _locationManager->IsNewLocation());
    // The loading states ask for the location's scene before they enter this one. The request is
    // repeated here and its task awaited, so that Activate is called after the load has ended.
    _sceneManager->TryLoad(_locationManager->GetCurrentSceneConfig(), false);
    _uiManager->OnActivate();
    co_await _sceneManager->LoadingTask();
    co_await _sceneManager->Activate();
    const int index = _locationManager->CurrentLocationIndex();
    _generalQuestsManager->Activate(index, _locationManager->IsNewLocation());
    _mainQuestsManager->Activate(index, _locationManager->IsNewLocation());
    _dailyQuestManager->Activate(index, _locationManager->IsNewLocation());
    _achievementsQuestManager->Activate(index, _locationManager->IsNewLocation());
    _weeklyQuestsManager->Activate();
    _masterQuestManager->Activate(index, _locationManager->IsNewLocation());
    // A move to the next location leaves the music playing; a run that resumes such a move has none yet.
    if (!_isMusicStarted) {
        // The flag is set once both loops have been asked for, so a later entry into this state
        // skips them together.
        const AudioConfig& audio = _configProvider->Get<AudioConfig>();
        _audioManager->PlayLoop(audio.MusicTrack);
        _audioManager->PlayLoop(audio.AmbientTrack);
        _isMusicStarted = true;
    }
    const ClickLayerConfig& clicks = _configProvider->Get<ClickLayerConfig>();
    // The prefab goes under the UI layer that the config names, so both the prefab and the UI root
    // must exist by now.
    _objectCreator->Instantiate(*clicks.Prefab, &_uiManager->Root()->Layer(clicks.Layer).GetTransform());
    _tutorialManager->Activate(_locationManager->CurrentLocation().LocationTutorials);
    _investorManager->Activate(_locationManager->IsNewLocation());
    _tutorialManager->SetIsActive(true);
    // Everything that starts afresh on a new location has done so.
    _locationManager->ConfirmLocationEntered();
    // Awaited, so that the message and the popups below come after the curtain has gone.
    co_await _curtain->Hide();
    // A start-up task that failed was logged; the player hears of it once, and plays on.
    if (_initializationManager->TakeFailedCount() > 0) {
        _systemMessageManager->CreateAttantionMessage(Translate("Loading/TaskFailed"));
    }
    // Awaited too, so the daily gifts get their turn when this popup's task has ended.
    co_await _outOfPlayManager->TryShowPopup();
    _dailyGiftsManager->TryShowPopup();
    _heroesManager->UnlockHeldTokens();
    _tutorialManager->SetIsActive(true);
    // The scene manager hears of the finish last, after the popups have had their turn, and not
    // when the scene itself has loaded.
    _sceneManager->OnFinishLoad();
}

}  // namespace cr
