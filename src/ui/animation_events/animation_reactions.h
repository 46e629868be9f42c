/*
 * Components that tie one animation event to one effect: the base class filters the events, and
 * its subclasses supply the effect in Execute.
 */
#pragma once

#include "engine/scene/component.h"

namespace cr {

class AnimationEventConfig;
class AudioTrack;
class ParticleSystem;

// Does something, anywhere below an animator, when one event arrives.
class AnimationReaction : public Component {
    REFLECTED(AnimationReaction, Component)

    virtual void Execute() = 0;
    // Makes the subscription; a subclass that overrides it must call it, or events no longer reach
    // Execute.
    void OnCreated() override;

    const AnimationEventConfig* _targetEvent = nullptr;
};

class PlayAudioAnimationReaction : public AnimationReaction {
    REFLECTED(PlayAudioAnimationReaction, AnimationReaction)

    void Execute() override;

    const AudioTrack* _track = nullptr;
};

class PlayParticlesAnimationReaction : public AnimationReaction {
    REFLECTED(PlayParticlesAnimationReaction, AnimationReaction)

    void Execute() override;

    Handle<ParticleSystem> _particleSystem;
};

}  // namespace cr
