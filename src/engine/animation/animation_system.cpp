/*
 * Steps the animators that are switched on once per Animation phase, and separately moves their
 * joints when a picture needs them. Both passes go over one list, which animators join and leave
 * as they are switched on and off.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/core/guarded.h"

namespace cr {

void AnimationSystem::ApplyPoses() {
    for (Animator* animator : _animators) {
        if (animator) {
            animator->ApplyPose();
        }
    }
}

void AnimationSystem::Add(Animator& animator) {
    _animators.emplace_back(animator);
}

void AnimationSystem::Remove(const Animator& animator) {
    std::ranges::replace_if(_animators, [&](const Animator* listed) { return listed == &animator; }, nullptr);
}

void AnimationSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Animation) {
        return;
    }
    std::erase(_animators, nullptr);
    const FrameTime& time = Time();
    // The size is read anew in each round because Advance may switch on another animator; that one
    // is then run in this same pass.
    for (size_t i = 0; i < _animators.size(); ++i) {
        if (Animator* animator = _animators[i]) {
            Guarded(animator, [&] { animator->Advance(animator->_unscaledTime ? time.UnscaledDelta : time.Delta); });
        }
    }
}

}  // namespace cr
