/*
 * Shows the income of the time away and pays it through the out-of-play manager, either plain or
 * multiplied after an ad. Initialize fills the texts and the bar, then connects the buttons, the
 * ad state and the pause. Both buttons go through SetButtonsActive, which sets
 * _isWaitingForAnswer; that flag blocks a second press and tells the static ad callbacks whether
 * the window still waits for them.
 */
#include "windows/offline/out_of_play_window.h"

#include <algorithm>

#include "app/ads/ad_placements.h"
#include "app/ads/i_ad_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/formatters/currency_formatter.h"
#include "app/formatters/time_formatter.h"
#include "economy/offline/i_out_of_play_manager.h"
#include "economy/offline/out_of_play_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "ui/elements/progress_bar.h"
#include "ui/highlights/normalized_pulse_animation.h"
#include "ui/widgets/ui_helper.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

DESCRIBE(OutOfPlayWindow) {
    FIELD(_takeButton);
    FIELD(_adButton);
    FIELD(_bucksText);
    FIELD(_bulletsText);
    FIELD(_maxTimeText);
    FIELD(_timeText);
    FIELD(_factorText);
    FIELD(_progressBar);
    FIELD(_timeColor);
    FIELD(_takeChangeUIButton);
    FIELD(_adChangeUIButton);
    FIELD(_adPulseAnimation);
}

void OutOfPlayWindow::Initialize() {
    const OutOfPlayConfig& config = _configProvider->Get<OutOfPlayConfig>();
    _isWaitingForAnswer = false;
    _progressBar->SetValue(0);
    // MaxTime is in seconds and is shown in hours: 7200 gives 2.
    _maxTimeText->SetText(Format(Translate(MAX_TIME_KEY), config.MaxTime / 3600, "H"));
    const std::string away = TimeFormatter::ToShortTime(static_cast<float>(_outOfPlayManager->TimeOutOfPlay()));
    _timeText->SetText(Format(Translate(TIME_OUT_OF_PLAY_KEY), UIHelper::AddColorToString(away, _timeColor)));
    _factorText->SetText(Format("x{0}", config.AdFactor));
    // The bar shows the paid share of the cap. A ratio of 1.25 is clamped to 1, and a cap of zero
    // or less counts as full, which avoids dividing by zero.
    const double paid = config.MaxTime > 0 ? _outOfPlayManager->RewardTime() / config.MaxTime : 1;
    _progressBar->SetValue(static_cast<float>(std::clamp(paid, 0.0, 1.0)));
    _takeButton->Clicked.AddListener(this, &OutOfPlayWindow::Take).AddTo(_disposable);
    _adButton->Clicked.AddListener(this, &OutOfPlayWindow::TakeWithAd).AddTo(_disposable);
    _bucksText->SetText("+ " +
                        CurrencyFormatter::ToShortCurrency(_outOfPlayManager->RewardValue(config.BucksCurrency)));
    _bulletsText->SetText("+ " +
                          CurrencyFormatter::ToShortCurrency(_outOfPlayManager->RewardValue(config.BulletsCurrency)));
    SetButtonsActive(true);
    _adManager->RewardedStateChanged.AddListener(this, &OutOfPlayWindow::RedrawAdButton).AddTo(_disposable);
    UIHelper::FixLayoutGroups(GetObject());
    _timeManager->OnPauseEvent.AddListener(this, &OutOfPlayWindow::OnPause).AddTo(_disposable);
}

void OutOfPlayWindow::Take() {
    if (_isWaitingForAnswer) {
        return;
    }
    // The buttons are held before the payment, so another press that arrives while the window
    // closes returns at the check above and cannot pay twice.
    SetButtonsActive(false);
    _outOfPlayManager->AddReward(false);
    Close();
}

void OutOfPlayWindow::TakeWithAd() {
    // A show without a ready ad would call nothing back, and the buttons would stay held.
    if (_isWaitingForAnswer || !_adManager->IsRewardedReady()) {
        return;
    }
    SetButtonsActive(false);
    // The callbacks hold handles instead of this, because a pause can close the window during the
    // ad. The manager has its own handle so that the reward can be paid without going through the
    // window.
    const Handle<OutOfPlayWindow> self(this);
    const Handle<IOutOfPlayManager> manager(&*_outOfPlayManager);
    _adManager->ShowRewarded(
        AdPlacements::OutOfPlayWindowReward, [self, manager] { OnAdWatched(self, manager); },
        [self] { OnAdMissed(self); }, [self] { OnAdMissed(self); });
}

// The flag has to change before RedrawAdButton, which reads it to decide whether the ad button may
// be pressed.
void OutOfPlayWindow::SetButtonsActive(bool isActive) {
    _isWaitingForAnswer = !isActive;
    _takeButton->SetInteractable(isActive);
    _takeChangeUIButton->ChangeActivity(isActive);
    RedrawAdButton();
}

// Runs on each change of the ad state as well as from SetButtonsActive. The button needs a ready
// ad and no pending answer, while the pulse follows the ad's readiness alone.
void OutOfPlayWindow::RedrawAdButton() {
    const bool isActive = !_isWaitingForAnswer && _adManager->IsRewardedReady();
    _adButton->SetInteractable(isActive);
    _adChangeUIButton->ChangeActivity(isActive);
    if (_adManager->IsRewardedReady()) {
        _adPulseAnimation->Play();
    } else {
        _adPulseAnimation->Stop();
    }
}

void OutOfPlayWindow::OnPause(bool isPause) {
    if (isPause) {
        _windowManager->CloseImmediate<OutOfPlayWindow>();
    }
}

void OutOfPlayWindow::OnAdWatched(Handle<OutOfPlayWindow> window, Handle<IOutOfPlayManager> manager) {
    if (manager) {
        manager->AddReward(true);
    }
    // Initialize clears the flag, so a window that was opened afresh in the meantime is not closed
    // by the answer to an earlier ad.
    if (window && window->_isWaitingForAnswer) {
        window->Close();
    }
}

void OutOfPlayWindow::OnAdMissed(Handle<OutOfPlayWindow> window) {
    if (window && window->_isWaitingForAnswer) {
        window->SetButtonsActive(true);
    }
}

}  // namespace cr
