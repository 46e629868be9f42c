#pragma once

#include <string_view>

#include "engine/content/content.h"
#include "engine/services/injected.h"
#include "engine/tasks/task.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor.h"

namespace cr {

// For a test that runs the steps of its content's scripts as the lessons run them, on a processor that the test sets
// up: RunScript starts the step of the named script, and the test plays frames until the step ends.
class ScriptedSteps {
protected:
    Task<> RunScript(std::string_view name) {
        const auto& script = GameContent().Get<ExternalYieldInstructionConfig>(name).Instruction;
        Inject(script);
        return _processor->Run(script);
    }

    YieldInstructionProcessor* _processor = nullptr;
};

}  // namespace cr
