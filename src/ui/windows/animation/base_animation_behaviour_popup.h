#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/tween/ease.h"
#include "ui/windows/animation/i_animation_behaviour_popup.h"

namespace cr {

// The base of the window animations that a template chooses from: a fade, a scale or a slide. Each kind sets its own
// eases and lengths when it is initialised, so the tuning fields here serve kinds that don't.
class BaseAnimationBehaviourPopup : public Object, public IAnimationBehaviourPopup {
    REFLECTED(BaseAnimationBehaviourPopup, Object)

public:
    Ease EasyShow = Ease::Linear;
    Ease EasyClose = Ease::Linear;
    float AnimTimeAppear = 0.5f;
    float AnimTimeDisappear = 0.5f;

    // Set by Initialize.
    Handle<RectTransform> Window;
    Handle<cr::CanvasGroup> CanvasGroup;

    void Initialize(Handle<RectTransform> window, Handle<cr::CanvasGroup> canvasGroup) final;

protected:
    virtual void Initializing() = 0;
};

}  // namespace cr
