#pragma once

#include "scripting/processor/yield_instruction_processor.h"

namespace cr {

class YieldInstructionProcessorPool;

// Lets an author try one step in a scene, by wiring buttons to Execute and Dispose.
class InstructionTest : public Component {
    REFLECTED(InstructionTest, Component)

public:
    void Execute();
    void Dispose() { _yieldInstructionProcessor->Stop(); }

private:
    void OnFirstFrame() override;

    std::shared_ptr<IYieldInstruction> _yieldInstruction;
    Injected<YieldInstructionProcessorPool> _yieldInstructionProcessorPool;
    Handle<YieldInstructionProcessor> _yieldInstructionProcessor;
};

}  // namespace cr
