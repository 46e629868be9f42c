/*
 * Plays an AnimatorController in two separate steps. Advance runs the clock, asks the controller
 * for a state when a parameter has changed or a follow-through has ended, and calls the state's
 * behaviours; ApplyPose turns the time reached into joint transforms. Parameters live in two
 * parallel lists, which are arranged for the controller before it reads them by slot.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/types/serialization.h"

namespace cr {

DESCRIBE(Animator) {
    FIELD(_controller);
    FIELD(_unscaledTime);
}

void Animator::SetController(const AnimatorController* controller) {
    _controller = controller;
}

void Animator::SetFloat(std::string_view name, float value) {
    const size_t slot = std::ranges::find(_names, name) - _names.begin();
    if (slot == _names.size()) {
        _names.emplace_back(name);
        _values.push_back(0);
    }
    // Compared before the value is stored, so setting the same value again costs no new choice of
    // state. An earlier change in the frame stays noted.
    _hasNewValues |= _values[slot] != value;
    _values[slot] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const size_t slot = std::ranges::find(_names, name) - _names.begin();
    return slot < _values.size() ? _values[slot] : 0;
}

std::string_view Animator::StateName() const {
    return _current.State ? _current.State->Name : std::string_view();
}

void Animator::ApplyPose() {
    if (!_controller || !_current.State) {
        return;
    }
    FindJoints();
    // Only the current state's clock runs, so the pose before is frozen where it was left. With a
    // Blend of 0.15 and 0.05 seconds gone, the new pose has a third of the weight. A Blend of zero
    // never gets to the division.
    const bool isBlending = _previous.State && _current.Seconds < _current.State->Blend;
    for (const Joint& joint : _joints) {
        if (!joint.Target) {
            continue;
        }
        JointPose pose = _current.Sample(joint.Name);
        if (isBlending) {
            pose = _previous.Sample(joint.Name)
                       .Towards(pose, static_cast<float>(_current.Seconds) / _current.State->Blend);
        }
        // Poses are offsets from rest, not from the last picture, so calling this twice in a frame
        // changes nothing.
        joint.Target->SetLocalPosition(joint.RestPosition + pose.Move);
        joint.Target->SetLocalRotation(joint.RestRotation * Euler(pose.Rotate));
        joint.Target->SetLocalScale(joint.RestScale * pose.Scale);
    }
}

void Animator::OnEnabled() {
    System<AnimationSystem>().Add(*this);
}

void Animator::OnDisabled() {
    System<AnimationSystem>().Remove(*this);
    // The names keep their slots. The flag makes the next Advance choose a state even if no value
    // is set by then, and the cleared state leaves Enter nothing to blend from.
    std::ranges::fill(_values, 0);
    _hasNewValues = true;
    _current = {};
}

void Animator::Advance(float seconds) {
    if (!_controller) {
        return;
    }
    ArrangeParameters();
    _current.Seconds += seconds;
    const bool hasEnded = _current.State && !_current.State->After.empty() && _current.NormalizedTime() >= 1;
    // The exchange stands first so that the flag is cleared even when the clip has ended. It is
    // cleared before the hooks run, so a value that a behaviour sets counts in the next frame.
    if (std::exchange(_hasNewValues, false) || hasEnded) {
        const AnimatorState& chosen = _controller->Choose(_values, _current.State, hasEnded);
        if (&chosen != _current.State) {
            Enter(chosen);
            return;
        }
    }
    RunBehaviours(&StateBehaviour::OnStateUpdate);
}

void Animator::ArrangeParameters() {
    if (std::exchange(_arrangedFor, _controller) == _controller) {
        return;
    }
    // The new controller's names take the first slots, all at zero, and the old values are then
    // set again by name. Names that it doesn't know are appended behind its own.
    const std::vector<std::string> names = std::exchange(_names, _controller->Parameters());
    const std::vector<float> values = std::exchange(_values, std::vector<float>(_names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        SetFloat(names[i], values[i]);
    }
    _hasNewValues = true;
}

void Animator::Enter(const AnimatorState& state) {
    // A negative value counts as 0. With three clips, a value of 5 picks the one at index 2.
    const size_t variant = std::max(0, GetInteger(state.Variant));
    _previous = _current;
    _current = {&state, state.Clips.empty() ? nullptr : state.Clips[variant % state.Clips.size()]};
    // The copies are made on the first entry and kept, so a behaviour's own fields last from one
    // visit of the state to the next.
    if (!state.Behaviours.empty() && !_behaviours.contains(&state)) {
        for (const auto& original : state.Behaviours) {
            Inject(_behaviours[&state].emplace_back(Clone(*original)));
        }
    }
    RunBehaviours(&StateBehaviour::OnStateEnter);
}

void Animator::RunBehaviours(void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&)) {
    if (_current.State->Behaviours.empty()) {
        return;
    }
    // Taken before the hooks, since one of them may switch the animator off and so clear the
    // current state.
    const AnimatorStateInfo info = _current.Info();
    for (const auto& behaviour : _behaviours[_current.State]) {
        (*behaviour.*hook)(*this, info);
    }
}

// Joints of earlier controllers stay on the list, so that they return to rest.
void Animator::FindJoints() {
    // Runs once per controller, before ApplyPose moves anything, so that the rest pose is read
    // from untouched joints. A joint already listed keeps its first rest pose, as by now it may
    // have been moved.
    if (std::exchange(_jointsFoundFor, _controller) == _controller) {
        return;
    }
    for (const std::string& name : _controller->Joints()) {
        const SceneObject* object = GetObject().Find(name);
        if (object && std::ranges::count(_joints, name, &Joint::Name) == 0) {
            Transform& joint = object->GetTransform();
            _joints.push_back({name, joint, joint.LocalPosition(), joint.LocalRotation(), joint.LocalScale()});
        }
    }
}

// Without a clip a loop counts as one second. A clip of 2 seconds at Speed 1.5 is at 1.5 after 2
// seconds, halfway through its second loop.
double Animator::Playback::NormalizedTime() const {
    return Seconds * State->Speed / (Clip ? Clip->Length() : 1);
}

AnimatorStateInfo Animator::Playback::Info() const {
    return {static_cast<float>(NormalizedTime()), (Clip ? Clip->Length() : 1) / State->Speed, State->Speed};
}

JointPose Animator::Playback::Sample(const std::string& joint) const {
    return Clip ? Clip->Sample(joint, NormalizedTime()) : JointPose{};
}

}  // namespace cr
