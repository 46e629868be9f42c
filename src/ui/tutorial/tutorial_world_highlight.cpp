/*
 * Each frame it sets the marker's size and hands target and offset to the floating canvas, so
 * changed fields show at the next frame.
 */
#include "ui/tutorial/tutorial_world_highlight.h"

#include "engine/tween/transform_tweens.h"
#include "ui/overlays/floating_canvas.h"

namespace cr {

DESCRIBE(TutorialWorldHighlight) {
    FIELD(floatingCanvas).Required();
}

void TutorialWorldHighlight::OnCreated() {
    _selfTransform = GetObject().GetComponent<RectTransform>();
}

void TutorialWorldHighlight::OnFrame() {
    if (!Target) {
        return;
    }
    _selfTransform->SetSize(Size);
    floatingCanvas->Construct(Target.Get(), Delta.x, Delta.y);
}

Routine TutorialWorldHighlight::PlayScaleAnimation() {
    // A pop still running is stopped first, or two tweens would write the same scale.
    _scaleTween.Kill();
    GetTransform().SetLocalScale(Vec3(2));
    _scaleTween = TweenScale(GetTransform(), 1, 0.25f);
    co_await _scaleTween;
}

}  // namespace cr
