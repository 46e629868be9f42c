/*
 * Runs a repeat loop as a task between finger down and finger up. Each press restarts the loop at
 * _maxDelay; release, exit and disabling stop it. The loop also ends by itself when CanRepeat
 * turns false.
 */
#include "ui/buttons/hold_click_button.h"

#include "engine/canvas/controls/button.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "ui/buttons/pulse_button_animation.h"
#include "ui/buttons/sound_button.h"

namespace cr {

DESCRIBE(HoldClickButton) {
    FIELD(_maxDelay);
    FIELD(_minDelay);
}

void HoldClickButton::OnCreated() {
    _button = GetComponent<Button>();
    _pulseButtonAnimation = GetComponent<PulseButtonAnimation>();
    _soundButton = GetComponent<SoundButton>();
    _changeUiBtnActivity = GetComponent<BaseChangeUIButtonActivity>();
    // Checked here because RepeatClicks uses _button without a test; the other three components
    // may be absent.
    Require(_button != nullptr, ToString() + " repeats the clicks of a Button on its object, and has none");
}

void HoldClickButton::OnPointerDown(const PointerEvent&) {
    _isButtonHold = true;
    _currentDelay = _maxDelay;
    CallClickWithDelay();
}

void HoldClickButton::OnPointerUp(const PointerEvent&) {
    _isButtonHold = false;
    _currentDelay = _maxDelay;
    StopDelayClick();
}

void HoldClickButton::OnPointerExit(const PointerEvent&) {
    StopClick();
}

void HoldClickButton::StopClick() {
    _isButtonHold = false;
    StopDelayClick();
}

void HoldClickButton::CallClickWithDelay() {
    // Stops the loop that is running, so that a second call can't leave two of them clicking.
    _delayClick.Stop();
    _delayClick = RepeatClicks();
}

bool HoldClickButton::CanRepeat() const {
    return _isButtonHold && (!_changeUiBtnActivity || _changeUiBtnActivity->IsActive());
}

Task<> HoldClickButton::RepeatClicks() {
    while (true) {
        co_await DelayUnscaled(_currentDelay);
        // The step is (0.2 - 0.1) / 5 = 0.02. The test comes before the subtraction, so the
        // interval can end up to one step below _minDelay.
        if (_currentDelay > _minDelay) {
            _currentDelay -= (_maxDelay - _minDelay) / 5;
        }
        // Asked after the wait, so a button switched off meanwhile doesn't get one more click.
        if (!CanRepeat()) {
            co_return;
        }
        // No pointer event comes with a repeat, so the pulse and sound are started by hand.
        if (_pulseButtonAnimation) {
            _pulseButtonAnimation->AnimDown();
        }
        if (_soundButton) {
            _soundButton->ActiveUp();
        }
        _button->Clicked.Invoke();
    }
}

}  // namespace cr
