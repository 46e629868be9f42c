/*
 * Turns a held press into repeated clicks. The press raises OnClick and OnHold and starts an
 * endless tween, whose ticks raise OnClick until Release kills it. Calls set up as data are hooked
 * to the same events that code can listen to.
 */
#include "ui/scene/auto_button.h"

#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(AutoButton) {
    FIELD(_delay);
    FIELD(_interval);
    FIELD(Interactable);
    FIELD(_onClick);
    FIELD(_onHold);
    FIELD(_onRelease);
}

void AutoButton::OnCreated() {
    for (const auto& [calls, event] :
         {std::pair(&_onClick, &OnClick), std::pair(&_onHold, &OnHold), std::pair(&_onRelease, &OnRelease)}) {
        for (const MethodCall& call : *calls) {
            event->AddListener(this, [call] { call.Invoke(); });
        }
    }
}

void AutoButton::OnPointerDown(const PointerEvent&) {
    if (!Interactable) {
        return;
    }
    _isHolding = true;
    OnClick.Invoke();
    OnHold.Invoke();
    // A repeat of no length would tick without end inside one frame; one frame is the shortest.
    const float interval = std::max(_interval, static_cast<float>(FrameTime::Step));
    _tween.Kill();
    // Each loop waits before it clicks: with a delay of 0.5 and an interval of 0.1, the first
    // repeat comes about 0.6 seconds after the press.
    _tween = TweenSequence(this)
                 .AppendInterval(interval)
                 .AppendCallback([this] { Tick(); })
                 .SetLoops(Tween::Endless)
                 .SetDelay(_delay);
}

void AutoButton::Tick() {
    // Interactable may be cleared during a hold, which ends it at the next tick.
    if (!Interactable || !_isHolding) {
        Release();
        return;
    }
    OnClick.Invoke();
}

void AutoButton::Release() {
    // A lift that follows an exit stops here and raises no second OnRelease.
    if (!_isHolding) {
        return;
    }
    OnRelease.Invoke();
    _isHolding = false;
    _tween.Kill();
}

}  // namespace cr
