/*
 * Shows and hides a HUD button by scaling its parent as the out-of-play manager reports a change,
 * and turns a press into a request for the popup.
 */
#include "windows/offline/out_of_play_button.h"

#include "economy/offline/i_out_of_play_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/tween/transform_tweens.h"
#include "ui/windows/i_window_manager.h"
#include "windows/offline/out_of_play_window.h"

namespace cr {

DESCRIBE(OutOfPlayButton) {
    FIELD(_button);
    FIELD(_parentButton);
    FIELD(_speedAnim);
}

void OutOfPlayButton::OnFirstFrame() {
    _outOfPlayManager->OnChangeActiveEvent.AddListener(this, &OutOfPlayButton::OnChangeActive).AddTo(_disposable);
    // Starts at zero scale, so nothing is seen until the manager reports an active state.
    _parentButton->GetTransform().SetLocalScale(Vec3(0));
    _button->Clicked.AddListener(this, &OutOfPlayButton::OnClick).AddTo(_disposable);
}

void OutOfPlayButton::OnChangeActive(bool isActive) {
    // The running tween is stopped first; otherwise a quick on and off would leave two tweens
    // driving the same scale.
    _scaling.Kill();
    _scaling = TweenScale(*_parentButton, isActive ? 1.0f : 0.0f, _speedAnim);
}

void OutOfPlayButton::OnClick() {
    // The manager does not queue an offer that is waiting in the queue already.
    if (!_windowManager->IsOpen<OutOfPlayWindow>()) {
        _outOfPlayManager->TryShowPopup();
    }
}

}  // namespace cr
