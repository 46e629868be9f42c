/*
 * Takes over the look of a target image, lays itself over it and pulses until the animation calls
 * back. While it has a target, each late frame places it again, so that it follows an image that
 * moves or changes size. Stop empties the target, which also ends the following.
 */
#include "ui/highlights/ui_highlight.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "ui/highlights/normalized_pulse_animation.h"

namespace cr {

DESCRIBE(UIHighlight) {
    FIELD(mask);
    FIELD(pulseAnimation);
}

DESCRIBE(HighlightReference) {}

void UIHighlight::OnCreated() {
    _group = &GetObject().GetOrAddComponent<CanvasGroup>();
    _group->BlocksRaycasts = false;
    if (!Target) {
        _group->SetAlpha(0);
    }
}

void UIHighlight::Play(Image& target, std::function<void()> endCallback) {
    Target = target;
    mask->SetSprite(target.ShownSprite());
    mask->Type = target.Type;
    mask->PixelsPerUnitMultiplier = target.PixelsPerUnitMultiplier;
    mask->PreserveAspect = target.PreserveAspect;
    Place();
    _group->SetAlpha(1);
    pulseAnimation->Play([this, endCallback = std::move(endCallback)] {
        // The callback comes first because it may still need Target, which Stop empties.
        if (endCallback) {
            endCallback();
        }
        Stop();
    });
}

void UIHighlight::Stop() {
    Target = nullptr;
    pulseAnimation->Stop();
    _group->SetAlpha(0);
}

void UIHighlight::OnLateFrame() {
    if (Target && !Target->IsBeingDestroyed()) {
        Place();
    }
}

void UIHighlight::Place() {
    const RectTransform& target = Target->GetRectTransform();
    RectTransform& own = RectTransform::Of(GetObject());
    own.SetSizeDelta(target.Size());
    // The centre of the rectangle is used, as the target's own position is that of its pivot,
    // which may lie elsewhere.
    GetTransform().SetPosition(target.GetTransform().TransformPoint(Vec3(target.LocalRect().Center(), 0)));
}

}  // namespace cr
