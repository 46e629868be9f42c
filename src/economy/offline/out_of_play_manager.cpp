#include "economy/offline/out_of_play_manager.h"

#include <algorithm>

#include "app/ads/i_ad_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "app/scenes/i_scene_manager.h"
#include "economy/income/i_income_manager.h"
#include "economy/location/i_location_manager.h"
#include "economy/offline/out_of_play_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "quests/conditions/i_condition.h"
#include "quests/managers/i_master_quest_manager.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/offline/out_of_play_window.h"

namespace cr {

DESCRIBE(OutOfPlayManager::PersistentData) {
    FIELD(TimeOutOfPlay);
}

void OutOfPlayManager::Initialize() {
    _config = &_configProvider->Get<OutOfPlayConfig>();
    _persistentData.Load(SaveKey);
    // A damaged file may hold a time that no absence banks and that no clock can show.
    if (const double banked = _persistentData->TimeOutOfPlay;
        !(banked >= 0 && banked <= Duration::Max().TotalSeconds())) {
        _persistentData->TimeOutOfPlay = 0;
    }
    _timeManager->OnPauseEvent.AddListener(this, &OutOfPlayManager::OnPause).AddTo(_disposable);
    _sceneManager->OnFinishLoadChanged.AddListener(this, [this] { _isInPlay = true; }).AddTo(_disposable);
    // The next location's start empties the window queue and asks for the offer itself.
    _locationManager->OnLocationIndexChanged
        .AddListener(this,
                     [this] {
                         _isInPlay = false;
                         _isOfferWaiting = false;
                     })
        .AddTo(_disposable);
    _windowManager->OnClosed()
        .AddListener(this,
                     [this](const Type& type) {
                         if (&type == &OutOfPlayWindow::StaticType()) {
                             _isOfferWaiting = false;
                         }
                     })
        .AddTo(_disposable);
    _objectCreator->InjectInstance(_config->Condition);
    // The clock has counted this absence and will not count it again, so what is banked is kept at once.
    if (Bank(_timeManager->SecondsOffline())) {
        _persistentData.Save();
    }
}

double OutOfPlayManager::RewardTime() const {
    return std::min(TimeOutOfPlay(), static_cast<double>(_config->MaxTime));
}

double OutOfPlayManager::RewardValue(const CurrencyConfig* currencyConfig) const {
    return _incomeManager->IncomeInSecond(currencyConfig) * RewardTime();
}

void OutOfPlayManager::AddReward(bool isAdReward) {
    const double factor = isAdReward ? _config->AdFactor : 1;
    const double bucks = RewardValue(_config->BucksCurrency) * factor;
    const double bullets = RewardValue(_config->BulletsCurrency) * factor;
    _walletManager->IncreaseCurrency(_config->BucksCurrency, bucks, true, true);
    _walletManager->IncreaseCurrency(_config->BulletsCurrency, bullets, true, true);
    OnChangeActiveEvent.Invoke(false);
    _persistentData->TimeOutOfPlay = 0;
    _persistentData.Save();
}

Task<> OutOfPlayManager::TryShowPopup() {
    if (!IsDue()) {
        co_return;
    }
    _persistentData.Save();
    if (_isOfferWaiting || _windowManager->IsOpen<OutOfPlayWindow>()) {
        co_return;
    }
    // Nothing produces yet: the time stays banked for a later check.
    if (RewardValue(_config->BucksCurrency) > 0 || RewardValue(_config->BulletsCurrency) > 0) {
        _isOfferWaiting = true;
        _windowManager->AddQueue<OutOfPlayWindow>();
        OnChangeActiveEvent.Invoke(true);
    }
}

void OutOfPlayManager::OnPause(bool isPause) {
    // An ad pauses the game itself; its end is no absence.
    if (isPause || _adManager->IsShowing()) {
        return;
    }
    Bank(_timeManager->TimeInLastPause());
    if (_isInPlay) {
        TryShowPopup();
    }
}

bool OutOfPlayManager::Bank(double seconds) {
    if (seconds < _config->MinTime) {
        return false;
    }
    _persistentData->TimeOutOfPlay += seconds;
    return true;
}

// A lesson, or the window that ends the location, is never covered by the offer: the time stays banked for the next
// start or resume.
bool OutOfPlayManager::IsDue() const {
    return _config->Condition->IsValid() && !_tutorialManager->InProgress() &&
           !_masterQuestManager->IsNeedCallFinish() && TimeOutOfPlay() >= _config->MinTime;
}

}  // namespace cr
