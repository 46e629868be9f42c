/*
 * Counts the seconds down from Begin and redraws the text and the bar as they change. The buttons
 * only set a flag or raise Clicked; closing the card is left to the code that watches IsWatched
 * and IsSkipped.
 */
#include "app/ads/local/rewarded_ad_card.h"

#include <cmath>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(RewardedAdCard) {
    FIELD(_rewardIn).Required();
    FIELD(_countdown);
    FIELD(_progress);
    FIELD(_skipButton);
    FIELD(_actionButton);
}

void RewardedAdCard::Begin(float seconds) {
    _duration = seconds;
    _remaining = seconds;
    _isStarted = true;
    Redraw();
}

void RewardedAdCard::OnEnabled() {
    // A tap after the countdown has ended doesn't count as a skip, so the reward stands.
    _skipButton->Clicked.AddListener(this, [this] { _isSkipped = !IsWatched(); }).AddTo(_disposable);
    _actionButton->Clicked.AddListener(this, [this] { Clicked.Invoke(); }).AddTo(_disposable);
}

// Ads run on the device's time, whatever the game's speed.
void RewardedAdCard::OnFrame() {
    if (_isStarted && _remaining > 0) {
        _remaining = std::max(0.0f, _remaining - Time().UnscaledDelta);
        Redraw();
    }
}

void RewardedAdCard::Redraw() {
    // Rounds up: 4.2 seconds left show as 5, and 0 appears only at the end.
    _countdown->SetText(Format(_rewardIn.ToString(), static_cast<int>(std::ceil(_remaining))));
    // With 2 of 5 seconds left the bar is at 0.6; a zero duration shows it full instead of
    // dividing by zero.
    _progress->SetFillAmount(_duration > 0 ? 1 - _remaining / _duration : 1);
}

}  // namespace cr
