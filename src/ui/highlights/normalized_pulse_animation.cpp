#include "ui/highlights/normalized_pulse_animation.h"

#include "engine/canvas/rect_transform.h"
#include "engine/tween/transform_tweens.h"

namespace cr {

DESCRIBE(NormalizedPulseAnimation) {
    FIELD(playOnEnable);
    FIELD(count);
    FIELD(rectSource);
    FIELD(padding);
    FIELD(duration);
    FIELD(delay);
    FIELD(ease);
}

void NormalizedPulseAnimation::OnCreated() {
    _startScale = GetTransform().LocalScale();
}

void NormalizedPulseAnimation::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void NormalizedPulseAnimation::RecalculateFactor() {
    const Vec2 size = rectSource->Size();
    _scaleFactor = {1 + 2 * padding / size.x, 1 + 2 * padding / size.y, 0};
}

// The scale follows the rectangle's size on every step, so that a frame that is resized while it pulses, as a lesson's
// frame is when it takes its piece's size, still grows by `padding` units and no more.
void NormalizedPulseAnimation::ShowPhase(float phase) {
    _phase = phase;
    RecalculateFactor();
    const Vec3 top{_startScale.x * _scaleFactor.x, _startScale.y * _scaleFactor.y, _startScale.z};
    GetTransform().SetLocalScale(LerpUnclamped(_startScale, top, phase));
}

void NormalizedPulseAnimation::Play(std::function<void()> endCallback) {
    _tween.Kill();
    ShowPhase(0);
    const Tween pulse = TweenValue(this, 0.0f, 1.0f, duration, [this](float phase) { ShowPhase(phase); })
                            .SetEase(ease)
                            .SetLoops(count > 0 ? 2 * count : Tween::Endless, LoopType::Yoyo);
    _tween = TweenSequence(this).AppendInterval(delay).Append(pulse).AppendCallback(
        [this, endCallback = std::move(endCallback)] {
            Stop();
            if (endCallback) {
                endCallback();
            }
        });
}

void NormalizedPulseAnimation::Stop() {
    _tween.Kill();
    _tween = TweenValue(this, _phase, 0.0f, duration / 2, [this](float phase) { ShowPhase(phase); }).SetEase(ease);
}

}  // namespace cr
