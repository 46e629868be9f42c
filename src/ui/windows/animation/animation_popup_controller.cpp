/*
 * Runs a window's animation by having the behaviour fill a fresh sequence, adding the callback at
 * its end and playing it. Show and Close both go through Play, which drops the previous sequence
 * first, so a close can interrupt an open halfway.
 */
#include "ui/windows/animation/animation_popup_controller.h"

#include "engine/canvas/canvas_group.h"
#include "ui/windows/animation/base_animation_behaviour_popup.h"

namespace cr {

DESCRIBE(AnimationPopupController) {}

void AnimationPopupController::Initialize(Handle<RectTransform> window,
                                          std::shared_ptr<BaseAnimationBehaviourPopup> behaviour) {
    if (!behaviour) {
        return;
    }
    _baseAnimationBehaviourPopup = std::move(behaviour);
    _baseAnimationBehaviourPopup->Initialize(window, GetComponent<CanvasGroup>());
}

Task<> AnimationPopupController::Show(std::function<void()> callback) {
    return Play(true, std::move(callback));
}

Task<> AnimationPopupController::Close(std::function<void()> callback) {
    return Play(false, std::move(callback));
}

Task<> AnimationPopupController::Play(bool isShow, std::function<void()> callback) {
    // With no behaviour the callback runs at once, before the method returns.
    if (!_baseAnimationBehaviourPopup) {
        if (callback) {
            callback();
        }
        return {};
    }
    // Must come before the behaviour adds its tweens, which would otherwise land in the old
    // sequence.
    ClearSequence();
    if (isShow) {
        _baseAnimationBehaviourPopup->Show(_sequence);
    } else {
        _baseAnimationBehaviourPopup->Close(_sequence);
    }
    if (callback) {
        _sequence.AppendCallback(std::move(callback));
    }
    _sequence.Play();
    return _sequence.AsTask();
}

void AnimationPopupController::ClearSequence() {
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
    _sequence = TweenSequence(this);
}

}  // namespace cr
