#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace cr {

// Plays a controller on the objects below it. States and their behaviours run in every frame; the joints are only
// moved for a picture.
class Animator : public Component {
    REFLECTED(Animator, Component)

public:
    // Another controller takes over in the next frame, with the parameters as they are.
    const AnimatorController* Controller() const { return _controller; }
    void SetController(const AnimatorController* controller);

    // Any name may be used. Parameters are zero at first, and again once the animator has been switched off.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return TruncateToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    // Empty until its first frame.
    std::string_view StateName() const;

    // Moves the joints to where they are now. Call it before reading the position of one.
    void ApplyPose();

private:
    friend class AnimationSystem;

    struct Playback {
        const AnimatorState* State = nullptr;
        const AnimationClip* Clip = nullptr;
        double Seconds = 0;

        double NormalizedTime() const;
        AnimatorStateInfo Info() const;
        JointPose Sample(const std::string& joint) const;
    };
    struct Joint {
        std::string Name;
        Handle<Transform> Target;
        Vec3 RestPosition;
        Quat RestRotation;
        Vec3 RestScale;
    };
    using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;

    void OnEnabled() override;
    void OnDisabled() override;

    void Advance(float seconds);
    void ArrangeParameters();
    void Enter(const AnimatorState& state);
    void RunBehaviours(void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&));
    void FindJoints();

    const AnimatorController* _controller = nullptr;
    bool _unscaledTime = false;

    // The controller's own parameters come first, in its order.
    std::vector<std::string> _names;
    std::vector<float> _values;
    const AnimatorController* _arrangedFor = nullptr;
    bool _hasNewValues = true;

    Playback _current;
    Playback _previous;
    std::map<const AnimatorState*, Behaviours> _behaviours;

    std::vector<Joint> _joints;
    const AnimatorController* _jointsFoundFor = nullptr;
};

}  // namespace cr
