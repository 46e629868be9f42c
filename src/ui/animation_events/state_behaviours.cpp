/*
 * Animator state behaviours that raise timed events and play sounds. Events go to the receiver on
 * the animator's object, which is added on entry if missing and passes them on to its listeners.
 */
#include "ui/animation_events/state_behaviours.h"

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/frame/engine.h"
#include "ui/animation_events/animation_event_receiver.h"

namespace cr {

DESCRIBE(AnimationEventKey) {
    FIELD(Time);
    FIELD(Event).Required();
}

DESCRIBE(InvokeEventsBehaviour) {
    FIELD(_keys);
}

void InvokeEventsBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    _animationEventReceiver = animator.GetObject().GetOrAddComponent<AnimationEventReceiver>();
    // Clears the marks left from an earlier visit to the state, so that its keys can fire again.
    BeginLoop(0);
}

void InvokeEventsBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo& state) {
    const int loop = TruncateToInt(state.NormalizedTime);
    if (loop != _previousLoopNumber) {
        BeginLoop(loop);
    }
    // The whole part of NormalizedTime counts loops and the rest is progress within one. At 2.25
    // with length 2 and speed 1, loop is 2 and seconds is 0.5, so a key at 0.4 is due.
    const float seconds = (state.NormalizedTime - static_cast<float>(loop)) * state.Length * state.Speed;
    for (AnimationEventKey& key : _keys) {
        // The mark is set only once the time is reached, and before the event is raised.
        if (key.Time <= seconds && !std::exchange(key.Invoked, true)) {
            _animationEventReceiver->HandleEvent(key.Event);
        }
    }
}

void InvokeEventsBehaviour::BeginLoop(int loop) {
    _previousLoopNumber = loop;
    for (AnimationEventKey& key : _keys) {
        key.Invoked = false;
    }
}

DESCRIBE(PlaySoundAnimatorBehaviour) {
    FIELD(_tracks);
    FIELD(_random);
    FIELD(_paramForIndexName);
    FIELD(_delay);
}

void PlaySoundAnimatorBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    const int count = static_cast<int>(_tracks.size());
    const int index = _random ? GameRandom().Range(0, count) : animator.GetInteger(_paramForIndexName);
    // Covers an empty track list and a parameter outside the list: nothing plays.
    if (index >= 0 && index < count) {
        Play(_tracks[index]);
    }
}

Task<> PlaySoundAnimatorBehaviour::Play(const AudioTrack* track) {
    if (_delay > 0) {
        co_await Delay(_delay);
    }
    _audioManager->PlayOneShot(track);
}

}  // namespace cr
