#pragma once

#include <span>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class CanvasGroup;
class Label;
class RectTransform;

// A short message that rises, fades in and out over 2.2 seconds and then switches itself off.
class SystemMessagePopup : public Component {
    REFLECTED(SystemMessagePopup, Component)

public:
    // When it has switched itself off, ready to be shown again.
    DisposableAction<> OnClosed;

    // Switches it on and shows the text from the start.
    void Initialize(std::string_view text);
    void ShowMessage(std::string_view text);
    // Moves it from its own height to the nearest one at which its rise crosses none of these screen rectangles, or,
    // where the screen has no such height, to the one that covers the least of them.
    void PlaceClearOf(std::span<const Rect> keepClear);
    // Fades it out at once and switches it off: a window that opens over it takes the screen. A toast shown a moment
    // ago, as the window's opening came with it, plays on.
    void Dismiss();

    // How far up a toast at this screen rectangle has to move to keep clear of the others, in steps of `step`,
    // staying on the screen.
    static float ClearShift(Rect band, Rect screen, std::span<const Rect> keepClear, float step);

private:
    void OnCreated() override;
    void Close();

    static constexpr float Rise = 150;

    Handle<RectTransform> _self;
    Vec2 _ownPosition{0};            // where the template puts it
    Handle<Transform> msgTransform;  // what rises
    Handle<CanvasGroup> canvasGroup;
    Handle<Label> text;
    TweenSequence _sequence;  // built once and played again
    Tween _dismissal;
    double _shownAt = 0;  // unscaled seconds
};

}  // namespace cr
