#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scripting/processor/base_yield_instruction.h"
#include "world/characters/stats/i_modifier.h"

// Steps that scale a stat of a character for a while, such as slowing a walker down while the camera shows it.
namespace cr {

class StatConfig;

// Multiplies the value that it is given.
class Multiplier : public Object, public IModifier<float> {
    REFLECTED(Multiplier, Object)

public:
    explicit Multiplier(float value = 1) : Value(value) {}
    float ModifyValue(float value) override { return Value * value; }

    float Value = 1;
};

// Puts a multiplier on a stat of the character in the variable characterKey, and keeps it in the variable
// multiplierKey for a RemoveStatMultiplier on the same processor. A second one with the same key leaves the first
// on its stat.
class AddStatMultiplier : public BaseYieldInstruction {
    REFLECTED(AddStatMultiplier, BaseYieldInstruction)

public:
    AddStatMultiplier() : Base("Add Stat Multiplier") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act(Handle<YieldInstructionProcessor> processor);

    std::string characterKey;
    std::string multiplierKey;
    const StatConfig* statConfig = nullptr;
    float value = 1;
    // The stat holds its modifiers by handle, so the step keeps those that it made.
    std::vector<std::shared_ptr<Multiplier>> _multipliers;
};

// Takes the multiplier in the variable multiplierKey off the character's stat again; one that is not on it changes
// nothing.
class RemoveStatMultiplier : public BaseYieldInstruction {
    REFLECTED(RemoveStatMultiplier, BaseYieldInstruction)

public:
    RemoveStatMultiplier() : Base("Remove Stat Multiplier") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act(Handle<YieldInstructionProcessor> processor);

    std::string characterKey;
    std::string multiplierKey;
    const StatConfig* statConfig = nullptr;
};

}  // namespace cr
