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

void NormalizedPulseAnimation::Play(std::function<void()> endCallback) {
    _tween.Kill();
    RecalculateFactor();
    GetTransform().SetLocalScale(_startScale);
    const Vec3 top{_startScale.x * _scaleFactor.x, _startScale.y * _scaleFactor.y, _startScale.z};
    const Tween pulse =
        TweenScale(*this, top, duration).SetEase(ease).SetLoops(count > 0 ? 2 * count : Tween::Endless, LoopType::Yoyo);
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
    _tween = TweenScale(*this, _startScale, duration / 2).SetEase(ease);
}

}  // namespace cr
