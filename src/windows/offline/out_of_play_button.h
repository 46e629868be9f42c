#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class Button;
class IOutOfPlayManager;
class IWindowManager;

// The HUD's reminder of unpaid income from the time away: it grows in while an offer is pending and shrinks away once
// it is paid. A press brings the offer back when its window was closed without taking it.
class OutOfPlayButton : public Component {
    REFLECTED(OutOfPlayButton, Component)

private:
    void OnFirstFrame() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    void OnChangeActive(bool isActive);
    void OnClick();

    Handle<Button> _button;
    Handle<SceneObject> _parentButton;  // what is scaled to show and hide the button
    float _speedAnim = 0.3f;
    Injected<IOutOfPlayManager> _outOfPlayManager;
    Injected<IWindowManager> _windowManager;
    Tween _scaling;
    CompositeDisposable _disposable;
};

}  // namespace cr
