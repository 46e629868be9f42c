#pragma once

#include "engine/types/reflection.h"
#include "scripting/processor/i_yield_instruction.h"

namespace cr {

// The usual base of a step: it has a name that content may change, and nothing to undo.
class BaseYieldInstruction : public Object, public IYieldInstruction {
    REFLECTED(BaseYieldInstruction, Object)

public:
    std::string InstructionName() const override { return _instructionName; }
    void Dispose() override {}

protected:
    explicit BaseYieldInstruction(std::string name = "New Instruction") : _instructionName(std::move(name)) {}

private:
    std::string _instructionName;
};

}  // namespace cr
