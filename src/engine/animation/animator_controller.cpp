/*
 * Reads the conditions of a controller's states and picks the state that an animator should be in.
 * On loading, each condition gets the slot of its parameter, so that Choose can test plain numbers
 * without looking up names. Choose relies on what Validate demands of the last state.
 */
#include "engine/animation/animator_controller.h"

#include <sstream>

namespace cr {
namespace {

// In the order of AnimatorCondition::Test.
constexpr std::array<std::string_view, 4> ComparisonSigns{"!=", "==", ">", "<"};

// Gives the index of the name, adding it at the end if it is new. Conditions on the same parameter
// thus share a slot, and slots given out earlier stay valid.
size_t Enlist(std::vector<std::string>& names, const std::string& name) {
    const size_t index = std::ranges::find(names, name) - names.begin();
    if (index == names.size()) {
        names.push_back(name);
    }
    return index;
}

}  // namespace

DESCRIBE(StateBehaviour) {}

AnimatorCondition AnimatorCondition::FromJson(const Json& json) {
    const std::string& text = json.AsString();
    if (text.find(' ') == std::string::npos) {
        // A lone name is compared with the default Value of 0: "Dead" holds when the parameter
        // differs from 0, "!Dead" when it equals 0.
        return text.starts_with('!') ? AnimatorCondition{text.substr(1), Test::Equals} : AnimatorCondition{text};
    }
    AnimatorCondition condition;
    std::string sign;
    std::istringstream words(text);
    words >> condition.Parameter >> sign >> condition.Value;
    const auto known = std::ranges::find(ComparisonSigns, sign);
    // The number has to end the text. "Speed > 0.1 m" fails because something is left to read, and
    // "Speed > fast" because there is no number.
    if (words.fail() || !words.eof() || known == ComparisonSigns.end()) {
        json.Fail("\"" + text + "\" is not a condition");
    }
    condition.Comparison = static_cast<Test>(known - ComparisonSigns.begin());
    return condition;
}

// Writes the long form in every case: "Dead" becomes "Dead != 0.000000", which FromJson reads as
// the same test.
Json AnimatorCondition::ToJson() const {
    return Parameter + " " + std::string(ComparisonSigns[static_cast<size_t>(Comparison)]) + " " +
           std::to_string(Value);
}

bool AnimatorCondition::HoldsFor(float parameter) const {
    switch (Comparison) {
        case Test::Differs:
            return parameter != Value;
        case Test::Equals:
            return parameter == Value;
        case Test::Above:
            return parameter > Value;
        case Test::Below:
            return parameter < Value;
    }
    return false;
}

DESCRIBE(AnimatorState) {
    FIELD(Name);
    FIELD(When);
    FIELD(After);
    FIELD(Clips);
    FIELD(Variant);
    FIELD(Speed);
    FIELD(Blend);
    FIELD(Behaviours);
}

DESCRIBE(AnimatorController) {
    FIELD(_states);
}

const AnimatorState& AnimatorController::Choose(std::span<const float> values, const AnimatorState* current,
                                                bool hasClipEnded) const {
    // The caller must have arranged the values for this controller, as Animator does before it
    // asks; otherwise a slot would point at another parameter.
    const auto holds = [&](const AnimatorCondition& condition) { return condition.HoldsFor(values[condition.Slot]); };
    const auto isReachable = [&](const AnimatorState& state) {
        // A follow-through that is already running stays reachable until its clip has ended, and
        // can be entered only from the state it names. Once it has ended, the search passes over
        // it and a different state is found.
        return state.After.empty() || (&state == current ? !hasClipEnded : current && current->Name == state.After);
    };
    return *std::ranges::find_if(_states, [&](const AnimatorState& state) {
        return std::ranges::all_of(state.When, holds) && isReachable(state);
    });
}

void AnimatorController::OnLoaded() {
    for (AnimatorState& state : _states) {
        for (AnimatorCondition& condition : state.When) {
            condition.Slot = Enlist(_parameters, condition.Parameter);
        }
        for (const AnimationClip* clip : state.Clips) {
            for (const std::string& joint : clip->Joints()) {
                Enlist(_joints, joint);
            }
        }
    }
}

void AnimatorController::Validate() const {
    Require(!_states.empty() && _states.back().When.empty() && _states.back().After.empty(),
            "A controller's last state must have no conditions");
    for (const AnimatorState& state : _states) {
        // Animator divides by Speed to get the length of a loop, and at zero a follow-through
        // would never reach its end.
        Require(state.Speed > 0, state.Name + " needs a Speed above zero");
        // The state before is recognised by name alone, so two states of that name would make the
        // reference ambiguous.
        Require(state.After.empty() || std::ranges::count(_states, state.After, &AnimatorState::Name) == 1,
                state.Name + " comes After a state that is not there once");
    }
}

}  // namespace cr
