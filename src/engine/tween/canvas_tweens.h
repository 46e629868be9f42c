/*
 * Builds tweens for canvas objects by giving TweenProperty a target, a getter, a setter, an end
 * value and a duration. Each handle is dereferenced during the call itself, so it must refer to a
 * live object by then.
 */
#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/tween/transform_tweens.h"

namespace cr {

inline Tween TweenAlpha(Handle<CanvasGroup> group, float to, float seconds) {
    return TweenProperty(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

inline Tween TweenAlpha(Handle<Graphic> graphic, float to, float seconds) {
    // Reads alpha alone out of the color, to match a setter that takes a single float.
    const auto alphaOf = [](const Graphic& target) { return target.GetColor().a; };
    return TweenProperty(*graphic, alphaOf, &Graphic::SetAlpha, to, seconds);
}

inline Tween TweenColor(Handle<Graphic> graphic, Color to, float seconds) {
    return TweenProperty(*graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

inline Tween TweenAnchoredPosition(Handle<RectTransform> rect, Vec2 to, float seconds) {
    return TweenProperty(*rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

inline Tween TweenAnchoredY(Handle<RectTransform> rect, float to, float seconds) {
    // The setter reads x afresh at every write, so a change made to x meanwhile is kept: with x at
    // 30, a step to y = 5 writes {30, 5}.
    return TweenProperty(
        *rect, [](const RectTransform& target) { return target.AnchoredPosition().y; },
        [](RectTransform& target, float y) { target.SetAnchoredPosition({target.AnchoredPosition().x, y}); }, to,
        seconds);
}

inline Tween TweenSizeDelta(Handle<RectTransform> rect, Vec2 to, float seconds) {
    return TweenProperty(*rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

}  // namespace cr
