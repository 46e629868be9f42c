#pragma once

#include "scripting/processor/base_yield_instruction.h"

namespace cr {

class IObjectProvider;

// Stores what a provider finds, if anything, as a variable of the processor. It takes a frame.
class AddVariable : public BaseYieldInstruction {
    REFLECTED(AddVariable, BaseYieldInstruction)

public:
    AddVariable() : Base("Add Variable") {}

    Routine Execute(YieldInstructionProcessor& processor) override;
    void OnInjected() override;

private:
    std::string _key;
    std::shared_ptr<IObjectProvider> _provider;
};

// Forgets a variable of the processor. It takes a frame.
class RemoveVariable : public BaseYieldInstruction {
    REFLECTED(RemoveVariable, BaseYieldInstruction)

public:
    RemoveVariable() : Base("Remove Variable") {}

    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::string _key;
};

}  // namespace cr
