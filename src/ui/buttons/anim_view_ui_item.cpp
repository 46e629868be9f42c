#include "ui/buttons/anim_view_ui_item.h"

#include "engine/tween/canvas_tweens.h"

namespace cr {

DESCRIBE(AnimViewUIItem) {
    FIELD(canvasGroup);
    FIELD(transformAnim);
    FIELD(ease);
    FIELD(initialState);
    FIELD(_speed);
}

void AnimViewUIItem::OnCreated() {
    ForceChangeActive(initialState);
    // A view that starts hidden is switched off too, so that it costs no frames until its first show: a crowd carries
    // many of them.
    if (!initialState) {
        GetObject().SetActive(false);
    }
}

void AnimViewUIItem::ForceChangeActive(bool active) {
    // Recorded, so that a view that starts hidden obeys its first show.
    _currentState = active;
    KillTweens(transformAnim);
    KillTweens(canvasGroup);
    transformAnim->SetLocalScale(Vec3(active ? 1.0f : 0.0f));
    canvasGroup->SetAlpha(active ? 1.0f : 0.0f);
}

void AnimViewUIItem::ChangeActive(bool active, bool, std::function<void()> onFinish) {
    if (active == _currentState) {
        return;
    }
    _currentState = active;
    const Vec3 scale(active ? 1.0f : 0.0f);
    if (active) {
        GetObject().SetActive(true);
    }
    KillTweens(transformAnim);
    KillTweens(canvasGroup);
    TweenScale(*transformAnim, scale, _speed).SetEase(ease);
    TweenAlpha(canvasGroup, active ? 1.0f : 0.0f, _speed)
        .SetEase(ease)
        .OwnedBy(this)
        .OnComplete([this, active, scale, onFinish = std::move(onFinish)] {
            if (onFinish) {
                onFinish();
            }
            GetObject().SetActive(active);
            transformAnim->SetLocalScale(scale);
        });
}

}  // namespace cr
