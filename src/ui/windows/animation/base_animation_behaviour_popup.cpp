/*
 * Stores the panel and group, then calls Initializing, in that order because the derived
 * animations read both handles there to set the starting pose.
 */
#include "ui/windows/animation/base_animation_behaviour_popup.h"

namespace cr {

DESCRIBE(BaseAnimationBehaviourPopup) {
    FIELD(EasyShow);
    FIELD(EasyClose);
    FIELD(AnimTimeAppear);
    FIELD(AnimTimeDisappear);
}

void BaseAnimationBehaviourPopup::Initialize(Handle<RectTransform> window, Handle<cr::CanvasGroup> canvasGroup) {
    Window = window;
    CanvasGroup = canvasGroup;
    Initializing();
}

}  // namespace cr
