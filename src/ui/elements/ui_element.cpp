/*
 * Fades a canvas group's alpha in two ways: Show and Hide step it frame by frame, while the
 * routines hand it to a tween. Both kinds begin in BeginFade, which kills the tween and raises
 * _fadeCount, so a new fade of either kind stops an older one of the other. IsActive reads the
 * raycast flag, which is switched as a fade begins, so it doesn't tell whether the fade is over.
 */
#include "ui/elements/ui_element.h"

#include <limits>

#include "engine/canvas/canvas_group.h"
#include "engine/tween/canvas_tweens.h"

namespace cr {

DESCRIBE(UIElement) {
    FIELD(_duration);
}

bool UIElement::IsActive() const {
    return Group().BlocksRaycasts;
}

Task<> UIElement::Show() {
    return FadeEvenly(1);
}

Task<> UIElement::Hide() {
    return FadeEvenly(0);
}

Routine UIElement::ShowRoutine() {
    return FadeEased(1);
}

Routine UIElement::HideRoutine() {
    return FadeEased(0);
}

void UIElement::ShowImmediate() {
    Group().SetAlpha(1);
    SetBlockRaycasts(true);
}

void UIElement::HideImmediate() {
    Group().SetAlpha(0);
    SetBlockRaycasts(false);
}

void UIElement::SetInteractable(bool value) {
    Group().Interactable = value;
}

void UIElement::SetBlockRaycasts(bool value) {
    Group().BlocksRaycasts = value;
}

CanvasGroup& UIElement::Group() const {
    if (!_canvasGroup) {
        _canvasGroup = GetComponent<CanvasGroup>();
        Require(_canvasGroup != nullptr, ToString() + " fades through a CanvasGroup on its object, and has none");
    }
    return *_canvasGroup;
}

int UIElement::BeginFade(bool show) {
    _tween.Kill();
    SetBlockRaycasts(show);
    return ++_fadeCount;
}

Task<> UIElement::FadeEvenly(float target) {
    // Two fades that pulled the alpha each their own way would never end; the newer one has the say.
    const int fade = BeginFade(target > 0);
    while (fade == _fadeCount && Group().Alpha() != target) {
        // The step is a share of the full range: with 0.3 seconds, a frame of 0.03 moves the alpha
        // by 0.1. With no duration the infinite step reaches the target at once, and nothing is
        // divided by zero.
        const float step = _duration > 0 ? DeltaTime() / _duration : std::numeric_limits<float>::infinity();
        Group().SetAlpha(MoveTowards(Group().Alpha(), target, step));
        co_await NextFrame();
    }
}

Routine UIElement::FadeEased(float target) {
    BeginFade(target > 0);
    _tween = TweenAlpha(Group(), target, _duration);
    co_await _tween;
}

}  // namespace cr
