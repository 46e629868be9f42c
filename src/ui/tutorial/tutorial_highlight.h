#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"
#include "engine/tween/tween.h"

namespace cr {

class Canvas;

// The tutorial's frame around one piece of UI. The framed piece is lifted above the frame's own graphics, so that it
// stays in sight and takes touches while the rest of the screen is covered.
class TutorialHighlight : public Component {
    REFLECTED(TutorialHighlight, Component)

public:
    // Frames the target, its size times the scale. A target framed before is released first.
    void Setup(RectTransform& target, float scale);
    // Releases the target. Nothing when none is framed.
    void Dispose();
    // Pops from twice the size down to its own.
    Routine PlayScaleAnimation();

    const RectTransform* Target() const { return _target.Get(); }

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override { Dispose(); }
    void Place();
    void PointTheHand();
    Rect PlaceOf(const RectTransform& hand) const;
    float CoveredText(const Rect& rect) const;

    // How far, in canvas units, the frame's own outline and pulse reach beyond its rectangle: the rectangle keeps at
    // least that far from the screen's edges.
    float _screenMargin = 0;
    Handle<Canvas> _canvas;
    Handle<RectTransform> _self;
    Handle<RectTransform> _target;
    // Bound to "hand", "handAbove", "handRight", "handLeft", "handAboveLeft" and "handAboveRight", tried in that
    // order: the first that stays on the screen and covers no text points at the frame; where none does, below, above
    // or slanted in from above a corner, whichever covers the least. The slanted ones leave a text over a button's
    // middle in sight, where the frame stands at the foot of the screen: the left one a price at its right end, the
    // right one a line that starts at the left, like the quest bar's over the bottom bar.
    Handle<RectTransform> _hand;
    Handle<RectTransform> _handAbove;
    Handle<RectTransform> _handRight;
    Handle<RectTransform> _handLeft;
    Handle<RectTransform> _handAboveLeft;
    Handle<RectTransform> _handAboveRight;
    // Slanted in steeply over the top left corner, the wrist out to the left: for a button with a line of text right
    // above it, such as one of the bottom bar under the quest bar.
    Handle<RectTransform> _handAboveLeftSteep;
    float _scale = 1;
    Tween _scaleTween;
    // The canvas added to the target, or the target's own one with the order it had.
    Handle<Canvas> _targetCanvas;
    Handle<Canvas> _ownCanvas;
    std::optional<int> _ownOrder;
};

}  // namespace cr
