#pragma once

#include "engine/content/asset.h"
#include "scripting/processor/i_yield_instruction.h"

namespace cr {

// A step that is written once and serves many scripts.
class ExternalYieldInstructionConfig : public Asset {
    REFLECTED(ExternalYieldInstructionConfig, Asset)

public:
    std::string InstructionName = "ExternalYieldInstructionConfig";
    std::shared_ptr<IYieldInstruction> Instruction;
};

// Runs the step of an ExternalYieldInstructionConfig.
class ExternalYieldInstruction : public Object, public IYieldInstruction {
    REFLECTED(ExternalYieldInstruction, Object)

public:
    const ExternalYieldInstructionConfig* Config = nullptr;

    std::string InstructionName() const override { return Config ? Config->InstructionName : "null"; }
    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override {}
    void OnInjected() override;
};

}  // namespace cr
