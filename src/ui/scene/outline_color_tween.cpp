/*
 * Fades an outline's colour, or sets it at once, by writing its OutlineColor.
 */
#include "ui/scene/outline_color_tween.h"

#include "engine/render/model_outline.h"

namespace cr {

DESCRIBE(OutlineColorTween) {
    FIELD(_outline);
    FIELD(_duration);
}

void OutlineColorTween::TweenColor(Color color) {
    _tween.Kill();
    // The lambdas hold their own copy of the handle, so the tween keeps to the outline it started
    // with.
    _tween = TweenTo(
                 this, [outline = _outline] { return outline->OutlineColor; },
                 [outline = _outline](Color value) { outline->OutlineColor = value; }, color, _duration)
                 .SetEase(DefaultEase);
}

void OutlineColorTween::ResetColor(Color color) {
    _outline->OutlineColor = color;
}

}  // namespace cr
