/*
 * Scales one transform down on press and back to 1 on release. Each animation first kills the
 * tweens on that transform, so the newest call decides the scale.
 */
#include "ui/buttons/pulse_button_animation.h"

#include "engine/tween/transform_tweens.h"

namespace cr {

DESCRIBE(PulseButtonAnimation) {
    FIELD(pulsed).Optional();
    FIELD(pulseScale);
    FIELD(_pulseTime);
    FIELD(_ease);
    FIELD(_isActive);
}

void PulseButtonAnimation::OnCreated() {
    if (!pulsed) {
        pulsed = GetTransform();
    }
}

void PulseButtonAnimation::OnDestroyed() {
    KillTweens(pulsed);
}

void PulseButtonAnimation::AnimDown() {
    KillTweens(pulsed);
    // Starting from full size makes each repeat of a held button visible, even when the last press
    // has not sprung back.
    pulsed->SetLocalScale(Vec3(1));
    TweenScale(*pulsed, pulseScale, _pulseTime).SetEase(_ease);
}

void PulseButtonAnimation::AnimUp() {
    KillTweens(pulsed);
    // Starts from the current scale, so an early release springs back from wherever the press had
    // got to.
    TweenScale(*pulsed, 1, _pulseTime).SetEase(_ease);
}

void PulseButtonAnimation::OnPointerDown(const PointerEvent&) {
    if (_isActive) {
        AnimDown();
    }
}

void PulseButtonAnimation::OnPointerUp(const PointerEvent&) {
    if (_isActive) {
        AnimUp();
    }
}

}  // namespace cr
