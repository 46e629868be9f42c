#pragma once

#include <vector>

#include "engine/frame/engine.h"

namespace cr {

class Animator;

// Runs the animators that are switched on.
class AnimationSystem : public EngineSystem {
public:
    // Whoever draws calls this first.
    void ApplyPoses();

    // For Animator.
    void Add(Animator& animator);
    void Remove(const Animator& animator);

    void OnPhase(FramePhase phase) override;

private:
    // A removed animator leaves a gap until the next frame, as a state behaviour may switch one off during the pass.
    std::vector<Handle<Animator>> _animators;
};

}  // namespace cr
