#pragma once

#include "engine/tween/tween.h"
#include "framework/lifetime/lifetime_behaviour.h"

namespace cr {

class CanvasGroup;

// A piece of UI that fades in and out through the canvas group on its object. It takes touches from the first moment
// of a show, and none from the first moment of a hide, whatever its alpha.
class UIElement : public LifetimeBehaviour {
    REFLECTED(UIElement, LifetimeBehaviour)

public:
    bool IsActive() const;

    // At an even pace, from where the alpha stands. A newer Show or Hide supersedes an older one, whose task
    // completes where the alpha stands.
    Task<> Show();
    Task<> Hide();
    // Tweened over the whole duration, for scripted steps.
    Routine ShowRoutine();
    Routine HideRoutine();
    // These leave a running fade alone.
    void ShowImmediate();
    void HideImmediate();

    void SetInteractable(bool value);
    void SetBlockRaycasts(bool value);

private:
    CanvasGroup& Group() const;
    // Both forms begin alike: the fades before are told to stop, and the touches are switched at once.
    int BeginFade(bool show);
    Task<> FadeEvenly(float target);
    Routine FadeEased(float target);

    float _duration = 0.3f;  // seconds of a whole fade
    mutable Handle<CanvasGroup> _canvasGroup;
    Tween _tween;
    int _fadeCount = 0;
};

}  // namespace cr
