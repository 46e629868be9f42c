/*
 * Links each receiver, when created, to the nearest one above it, so that events pass down the
 * hierarchy.
 */
#include "ui/animation_events/animation_event_receiver.h"

#include "engine/animation/animator.h"

namespace cr {

DESCRIBE(AnimationEventConfig) {}

DESCRIBE(AnimationEventReceiver) {}

void AnimationEventReceiver::OnCreated() {
    const SceneObject* parent = GetObject().Parent();
    // An object with its own animator starts a chain and does not listen further up. This also
    // ends the work for a receiver added below.
    if (!parent || GetComponent<Animator>()) {
        return;
    }
    AnimationEventReceiver* source = parent->GetComponentInParent<AnimationEventReceiver>();
    if (const Animator* animator = parent->GetComponentInParent<Animator>(); !source && animator) {
        source = &animator->GetObject().AddComponent<AnimationEventReceiver>();
    }
    if (source) {
        source->EventReceived.AddListener(this, &AnimationEventReceiver::HandleEvent);
    }
}

}  // namespace cr
