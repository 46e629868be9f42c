#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/json.h"

namespace cr {

// A test of one parameter, written "Dead", "!Dead", "WeaponID == 2", "Speed > 0.1" or "Speed < 0.1".
struct AnimatorCondition {
    enum class Test { Differs, Equals, Above, Below };

    std::string Parameter;
    Test Comparison = Test::Differs;
    float Value = 0;
    size_t Slot = 0;  // of the parameter, in its controller's list

    static AnimatorCondition FromJson(const Json& json);
    Json ToJson() const;

    bool HoldsFor(float parameter) const;
};

struct AnimatorState {
    RECORD(AnimatorState)

    std::string Name;
    std::vector<AnimatorCondition> When;
    // Makes it a follow-through: it is entered only from the state of this name, and ends with its clip.
    std::string After;

    // With several clips, the value of the parameter named by Variant picks one on entry, counting round the list.
    std::vector<const AnimationClip*> Clips;
    std::string Variant;
    float Speed = 1;
    // The seconds over which the pose of the state before gives way.
    float Blend = 0.15f;

    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;
};

// States in order of importance: an animator is always in the first one whose conditions hold.
class AnimatorController : public Asset {
    REFLECTED(AnimatorController, Asset)

public:
    const std::vector<AnimatorState>& States() const { return _states; }
    // Those that its conditions test.
    const std::vector<std::string>& Parameters() const { return _parameters; }
    // Those that its clips move.
    const std::vector<std::string>& Joints() const { return _joints; }

    // `values` begins with those of Parameters(). The last state has no conditions, so there always is an answer.
    const AnimatorState& Choose(std::span<const float> values, const AnimatorState* current, bool hasClipEnded) const;

    void OnLoaded() override;
    void Validate() const override;

private:
    std::vector<AnimatorState> _states;
    std::vector<std::string> _parameters;
    std::vector<std::string> _joints;
};

}  // namespace cr
