/*
 * Runs a single step on a processor taken from the pool on the first frame; Execute and Dispose
 * both need that processor to be there.
 */
#include "scripting/processor/instruction_test.h"

#include "scripting/processor/yield_instruction_processor_pool.h"

namespace cr {

DESCRIBE(InstructionTest) {
    FIELD(_yieldInstruction).Required();
    METHOD(Execute);
    METHOD(Dispose);
}

void InstructionTest::Execute() {
    Inject(_yieldInstruction);
    _yieldInstructionProcessor->Run(_yieldInstruction);
}

void InstructionTest::OnFirstFrame() {
    _yieldInstructionProcessor = _yieldInstructionProcessorPool->Spawn();
}

}  // namespace cr
