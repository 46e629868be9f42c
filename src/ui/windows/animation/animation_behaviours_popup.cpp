/*
 * Animates a popup's opening and closing in three ways: fading, scaling or sliding. Initializing
 * puts the window into its starting pose; Show and Close then set the touch flags at once and add
 * their tweens to the caller's sequence, which the caller plays. Each Show makes the buttons work
 * only when the movement has ended, so a tap during the animation can't press one.
 */
#include "ui/windows/animation/animation_behaviours_popup.h"

#include "engine/tween/canvas_tweens.h"

namespace cr {

namespace {

// Blocking touches keeps them from what lies below; the buttons wait for the end of the open.
void SetUsable(CanvasGroup& group, bool blocksRaycasts, bool interactable) {
    group.BlocksRaycasts = blocksRaycasts;
    group.Interactable = interactable;
}

std::function<void()> BecomeUsable(Handle<CanvasGroup> group) {
    // The handle is captured and checked again, because the group may be gone by the time the
    // tween completes.
    return [group] {
        if (group) {
            SetUsable(*group, true, true);
        }
    };
}

}  // namespace

DESCRIBE(AlphaAnimationBehaviourPopup) {}

void AlphaAnimationBehaviourPopup::Initializing() {
    EasyShow = EasyClose = Ease::OutExpo;
    AnimTimeAppear = 1.0f;
    AnimTimeDisappear = 0.5f;
    if (CanvasGroup) {
        CanvasGroup->SetAlpha(0);
        CanvasGroup->BlocksRaycasts = false;
    }
}

void AlphaAnimationBehaviourPopup::Show(const TweenSequence& sequence) {
    if (!CanvasGroup) {
        return;
    }
    SetUsable(*CanvasGroup, true, false);
    sequence.Join(TweenAlpha(CanvasGroup, 1, AnimTimeAppear).SetEase(EasyShow).OnComplete(BecomeUsable(CanvasGroup)));
}

void AlphaAnimationBehaviourPopup::Close(const TweenSequence& sequence) {
    if (!CanvasGroup) {
        return;
    }
    SetUsable(*CanvasGroup, true, false);
    sequence.Join(TweenAlpha(CanvasGroup, 0, AnimTimeDisappear).SetEase(EasyClose));
}

DESCRIBE(ScalingAnimationBehaviourPopup) {}

void ScalingAnimationBehaviourPopup::Initializing() {
    EasyShow = EasyClose = Ease::OutExpo;
    AnimTimeAppear = AnimTimeDisappear = 0.2f;
    CanvasGroup->BlocksRaycasts = false;
    Window->GetTransform().SetLocalScale(Vec3(1.2f));
}

void ScalingAnimationBehaviourPopup::Show(const TweenSequence& sequence) {
    // Close fades the alpha to 0, so a window shown again would stay invisible without this.
    CanvasGroup->SetAlpha(1);
    SetUsable(*CanvasGroup, true, false);
    sequence.Join(TweenScale(*Window, 1.0f, AnimTimeAppear).SetEase(EasyShow).OnComplete(BecomeUsable(CanvasGroup)));
}

void ScalingAnimationBehaviourPopup::Close(const TweenSequence& sequence) {
    SetUsable(*CanvasGroup, true, false);
    sequence.Join(TweenScale(*Window, 0.8f, AnimTimeDisappear).SetEase(EasyClose));
    sequence.Join(TweenAlpha(CanvasGroup, 0, AnimTimeDisappear));
}

DESCRIBE(RaisingAnimationBehaviourPopup) {}

void RaisingAnimationBehaviourPopup::Initializing() {
    CanvasGroup->SetAlpha(0);
    CanvasGroup->BlocksRaycasts = false;
    // Must be read before the panel is moved, since both positions derive from it: opened at y 100
    // with a height of 600, the panel waits at y -500.
    _openedPosition = Window->AnchoredPosition();
    _closedPosition = _openedPosition - Vec2(0, Window->Height());
    Window->SetAnchoredPosition(_closedPosition);
}

void RaisingAnimationBehaviourPopup::Show(const TweenSequence& sequence) {
    SetUsable(*CanvasGroup, true, false);
    CanvasGroup->SetAlpha(1);
    sequence.Join(TweenAnchoredY(Window, _openedPosition.y, 0.5f).SetEase(Ease::OutExpo));
    const Handle<cr::CanvasGroup> group = CanvasGroup;
    // Appended, not joined, so it runs after the half-second slide; only the buttons are left to
    // enable, as touches are blocked from the start.
    sequence.AppendCallback([group] {
        if (group) {
            group->Interactable = true;
        }
    });
}

void RaisingAnimationBehaviourPopup::Close(const TweenSequence& sequence) {
    // Unlike the other two animations, this one stops blocking touches as soon as the close
    // begins.
    SetUsable(*CanvasGroup, false, false);
    sequence.Join(TweenAnchoredY(Window, _closedPosition.y, 0.2f).SetEase(Ease::InCubic));
}

}  // namespace cr
