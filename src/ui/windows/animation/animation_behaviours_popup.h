#pragma once

#include "ui/windows/animation/base_animation_behaviour_popup.h"

namespace cr {

// Fades the whole window in and out. Without a canvas group it does nothing at all.
class AlphaAnimationBehaviourPopup final : public BaseAnimationBehaviourPopup {
    REFLECTED(AlphaAnimationBehaviourPopup, BaseAnimationBehaviourPopup)

public:
    void Show(const TweenSequence& sequence) override;
    void Close(const TweenSequence& sequence) override;

private:
    void Initializing() override;
};

// Grows the panel into place from a little larger, and shrinks and fades it away.
class ScalingAnimationBehaviourPopup final : public BaseAnimationBehaviourPopup {
    REFLECTED(ScalingAnimationBehaviourPopup, BaseAnimationBehaviourPopup)

public:
    void Show(const TweenSequence& sequence) override;
    void Close(const TweenSequence& sequence) override;

private:
    void Initializing() override;
};

// Slides the panel up from one panel's height below its place, and back down. The way down is measured once, when
// the window is made.
class RaisingAnimationBehaviourPopup final : public BaseAnimationBehaviourPopup {
    REFLECTED(RaisingAnimationBehaviourPopup, BaseAnimationBehaviourPopup)

public:
    void Show(const TweenSequence& sequence) override;
    void Close(const TweenSequence& sequence) override;

private:
    void Initializing() override;

    Vec2 _openedPosition{0};
    Vec2 _closedPosition{0};
};

}  // namespace cr
