#pragma once

#include "framework/lifetime/lifetime_behaviour.h"

namespace cr {

class CanvasGroup;

// A piece of UI that fades in and out through the canvas group on its object. It takes touches from the first moment
// of a show, and none from the first moment of a hide. A newer fade supersedes an older one, whose task completes.
class UIElement : public LifetimeBehaviour {
    REFLECTED(UIElement, LifetimeBehaviour)

public:
    bool IsActive() const;

    // At an even pace, from where the alpha stands.
    Task<> Show();
    Task<> Hide();
    // Eased, over the whole duration.
    Routine ShowRoutine();
    Routine HideRoutine();
    // These leave a running fade alone.
    void ShowImmediate();
    void HideImmediate();

    void SetInteractable(bool value);
    void SetBlockRaycasts(bool value);

private:
    CanvasGroup& Group() const;
    Task<> FadeEvenly(bool show);
    Routine FadeEased(bool show);
    int BeginFade(bool show);

    float _duration = 0.25f;
    mutable Handle<CanvasGroup> _canvasGroup;
    CompositeDisposable _tween;
    int _latestFade = 0;
};

}  // namespace cr
