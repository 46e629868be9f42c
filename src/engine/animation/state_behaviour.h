#pragma once

#include "engine/types/reflection.h"

namespace cr {

class Animator;

struct AnimatorStateInfo {
    // Counts loops: 2.5 is halfway through the third.
    float NormalizedTime = 0;
    // The seconds that one loop takes at the state's speed.
    float Length = 0;
    float Speed = 1;
};

// Code that runs with a state of an animator, drawn or not. Every animator has its own copy.
class StateBehaviour : public Object {
    REFLECTED(StateBehaviour, Object)

public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    // In every later frame that is spent in the state.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
};

}  // namespace cr
