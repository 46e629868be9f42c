#pragma once

#include <string>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/services/injected.h"
#include "engine/tasks/task.h"

namespace cr {

class AnimationEventConfig;
class AnimationEventReceiver;
class AudioTrack;
class IAudioManager;

struct AnimationEventKey {
    RECORD(AnimationEventKey)

    float Time = 0;  // seconds into the clip
    const AnimationEventConfig* Event = nullptr;
    bool Invoked = false;
};

// Raises each key's event once in every loop of its state.
class InvokeEventsBehaviour : public StateBehaviour {
    REFLECTED(InvokeEventsBehaviour, StateBehaviour)

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void BeginLoop(int loop);

    std::vector<AnimationEventKey> _keys;
    Handle<AnimationEventReceiver> _animationEventReceiver;
    int _previousLoopNumber = 0;
};

// Plays one of its tracks when its state is entered: a random one, or the one that a parameter names.
class PlaySoundAnimatorBehaviour : public StateBehaviour {
    REFLECTED(PlaySoundAnimatorBehaviour, StateBehaviour)

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    Task<> Play(const AudioTrack* track);

    Injected<IAudioManager> _audioManager;
    std::vector<const AudioTrack*> _tracks;
    bool _random = false;
    std::string _paramForIndexName;
    float _delay = 0;
};

}  // namespace cr
