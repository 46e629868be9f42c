/*
 * Plays the warning as a chain of timed steps and hands over to the HUD countdown at its end.
 * Initialize puts everything in its starting pose and schedules three separate waits: for the
 * animation, for the close buttons and for the automatic close. CloseAnim reveals the countdown,
 * shrinks the window towards _pointEnd and only then calls Close. Since the callbacks capture
 * this, StopTweens runs both before a new start and on dispose.
 */
#include "windows/areas/attack_warning_window.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/battle_panels.h"

namespace cr {

DESCRIBE(AttackWarningWindow) {
    FIELD(_leftRedFlag);
    FIELD(_rightRedFlag);
    FIELD(_topWhiteFlag);
    FIELD(_downWhiteFlag);
    FIELD(_centerFlag);
    FIELD(_backgroudImage);
    FIELD(_canvasGroup);
    FIELD(_parent);
    FIELD(_pointStart);
    FIELD(_pointEnd);
    FIELD(_speedAnim);
    FIELD(_activeCloseButtons);
    FIELD(_autoClose);
    FIELD(_alpha);
    FIELD(_ease);
}

void AttackWarningWindow::Initialize(const Payload& payload) {
    StopTweens();
    _panel = payload.Panel;
    _isClosing = false;
    // The pose is set at once, while the animation waits for _speedAnim. With the default values
    // and normal game speed the flags fill from 0.3 to 0.6 seconds, the sign appears by 0.9, the
    // buttons work from 0.5, and closing starts at 3 and ends at 3.6.
    SetStartParametrAnim();
    // The three waits run on real time, so that a sped-up or paused game does not hold the warning up.
    DelayedCallUnscaled(this, _speedAnim, [this] { StartAnim(); });
    ChangeActiveCloseButtons(false);
    DelayedCallUnscaled(this, _activeCloseButtons, [this] { ChangeActiveCloseButtons(true); });
    DelayedCallUnscaled(this, _autoClose, [this] { AutoClose(); });
}

void AttackWarningWindow::SetStartParametrAnim() {
    // Only the alpha is cleared. The configured red, green and blue stay in _alpha, and StartAnim
    // fades the sign in to that same colour at full alpha.
    _alpha = _alpha.WithAlpha(0);
    for (const Handle<Image>& flag : {_leftRedFlag, _rightRedFlag, _topWhiteFlag, _downWhiteFlag}) {
        flag->SetFillAmount(0);
    }
    _centerFlag->SetColor(_alpha);
    _canvasGroup->SetAlpha(0);
    _canvasGroup->GetTransform().SetLocalScale(Vec3(0));
    _backgroudImage->SetEnabled(true);
    _parent->SetLocalPosition(_pointStart->LocalPosition());
    _parent->SetLocalScale(Vec3(1));
}

void AttackWarningWindow::StartAnim() {
    for (const Handle<Image>& flag : {_leftRedFlag, _rightRedFlag, _topWhiteFlag}) {
        TweenProperty(*flag, &Image::FillAmount, &Image::SetFillAmount, 1.0f, _speedAnim).SetEase(_ease);
    }
    // The fourth flag is animated apart from the others because its completion starts the sign in
    // the middle. All four take the same time, so the sign begins when every flag is full.
    TweenProperty(*_downWhiteFlag, &Image::FillAmount, &Image::SetFillAmount, 1.0f, _speedAnim)
        .SetEase(_ease)
        .OnComplete([this] {
            TweenColor(_centerFlag, _alpha.WithAlpha(1), _speedAnim).SetEase(_ease);
            TweenAlpha(_canvasGroup, 1, _speedAnim).SetEase(_ease);
            TweenScale(_canvasGroup->GetTransform(), 1.0f, _speedAnim).SetEase(_ease);
        });
}

void AttackWarningWindow::ChangeActiveCloseButtons(bool isActive) {
    for (const Handle<Button>& button : CloseButtons()) {
        if (button) {
            button->SetInteractable(isActive);
        }
    }
}

void AttackWarningWindow::AutoClose() {
    if (_windowManager->IsOpen<AttackWarningWindow>()) {
        CloseAnim();
    }
}

void AttackWarningWindow::CloseAnim() {
    // The first call wins. A second one during the shrinking would start the tweens again and call
    // Close twice.
    if (std::exchange(_isClosing, true)) {
        return;
    }
    // A wave that has started meanwhile has hidden the countdown for good.
    if (_panel && _panel->IsCounting()) {
        _panel->ChangeView(true);
    }
    _backgroudImage->SetEnabled(false);
    // Both tweens last twice _speedAnim, so the window has shrunk to nothing by the time the move
    // completes and closes it.
    TweenScale(*_parent, 0.0f, 2 * _speedAnim).SetEase(_ease);
    TweenLocalPosition(*_parent, _pointEnd->LocalPosition(), 2 * _speedAnim).SetEase(_ease).OnComplete([this] {
        Close();
    });
}

// Covers each object that StartAnim and CloseAnim animate, besides the waits tied to the window
// itself. An object newly animated there has to be added here too, or its tween could go on after
// a restart or a dispose.
void AttackWarningWindow::StopTweens() {
    KillTweens(this);
    for (const Handle<Image>& graphic : {_leftRedFlag, _rightRedFlag, _topWhiteFlag, _downWhiteFlag, _centerFlag}) {
        KillTweens(*graphic);
    }
    KillTweens(*_canvasGroup);
    KillTweens(_canvasGroup->GetTransform());
    KillTweens(*_parent);
}

void AttackWarningWindow::OnDispose() {
    StopTweens();
    Window::OnDispose();
}

}  // namespace cr
