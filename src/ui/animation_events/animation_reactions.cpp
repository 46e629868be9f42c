/*
 * Subscribes each reaction to the receiver on its own object and plays a sound or particles when
 * the target event arrives.
 */
#include "ui/animation_events/animation_reactions.h"

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "engine/frame/engine.h"
#include "engine/render/particle_system.h"
#include "ui/animation_events/animation_event_receiver.h"

namespace cr {

DESCRIBE(AnimationReaction) {
    FIELD(_targetEvent).Required();
}

void AnimationReaction::OnCreated() {
    // A receiver added here links itself to the animator above in its own OnCreated, so a reaction
    // needs no receiver set up by hand.
    auto& receiver = GetObject().GetOrAddComponent<AnimationEventReceiver>();
    receiver.EventReceived.AddListener(this, [this](const AnimationEventConfig* event) {
        if (event == _targetEvent) {
            Execute();
        }
    });
}

DESCRIBE(PlayAudioAnimationReaction) {
    FIELD(_track).Required();
}

void PlayAudioAnimationReaction::Execute() {
    // Without an audio manager the event passes silently.
    if (auto* audioManager = Engine::Current().Services().TryGet<IAudioManager>()) {
        audioManager->PlayOneShot(_track);
    }
}

DESCRIBE(PlayParticlesAnimationReaction) {
    FIELD(_particleSystem);
}

void PlayParticlesAnimationReaction::Execute() {
    _particleSystem->Play();
}

}  // namespace cr
