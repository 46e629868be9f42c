/*
 * Runs a step kept in a shared config asset by passing both injection and execution on to the
 * config's instruction.
 */
#include "scripting/instructions/external_yield_instruction.h"

#include "scripting/processor/yield_instruction_processor.h"

namespace cr {

DESCRIBE(ExternalYieldInstructionConfig) {
    FIELD(InstructionName);
    FIELD(Instruction).Required();
}

DESCRIBE(ExternalYieldInstruction) {
    FIELD(Config).Required();
}

Routine ExternalYieldInstruction::Execute(YieldInstructionProcessor& processor) {
    Require(Config != nullptr, "An ExternalYieldInstruction has no config");
    co_await processor.Run(Config->Instruction);
}

void ExternalYieldInstruction::OnInjected() {
    // A missing config is passed over here; Execute is what reports it.
    if (Config) {
        Inject(Config->Instruction);
    }
}

}  // namespace cr
