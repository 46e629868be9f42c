#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/scene/component.h"

namespace cr {

class BaseChangeUIButtonActivity;
class Button;
class PulseButtonAnimation;
class SoundButton;

// Clicks its button again and again while a finger holds it, ever faster down to a floor: after 0.2, 0.18 ... 0.1
// seconds of real time, then every 0.08. The first click is the button's own. It stops on release, when the finger
// leaves, and when the button is switched off.
class HoldClickButton : public Component, public IPressHandler, public IHoverHandler {
    REFLECTED(HoldClickButton, Component)

public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    // Starts waiting for the next repeat.
    void CallClickWithDelay();
    void StopDelayClick() { _delayClick.Stop(); }
    // As when the finger leaves: no more repeats, and the interval stays as it was.
    void StopClick();

private:
    void OnCreated() override;
    void OnDisabled() override { StopDelayClick(); }

    Task<> RepeatClicks();
    bool CanRepeat() const;

    float _currentDelay = 0.2f;
    float _maxDelay = 0.2f;
    float _minDelay = 0.1f;
    Handle<Button> _button;
    Handle<PulseButtonAnimation> _pulseButtonAnimation;
    Handle<SoundButton> _soundButton;
    Handle<BaseChangeUIButtonActivity> _changeUiBtnActivity;
    bool _isButtonHold = false;
    Task<> _delayClick;
};

}  // namespace cr
