/*
 * Sets and removes variables on the processor that runs the step, under a key that content
 * supplies; both steps end a frame after the change.
 */
#include "scripting/instructions/variable_instructions.h"

#include "scripting/processor/yield_instruction_processor.h"

namespace cr {

DESCRIBE(AddVariable) {
    FIELD(_key).Required();
    FIELD(_provider).Required();
}

Routine AddVariable::Execute(YieldInstructionProcessor& processor) {
    // When the provider finds nothing, an earlier value under the key stays in place.
    if (const std::optional<ScriptValue> value = _provider->TryProvide()) {
        processor.AddVariable(_key, *value);
    }
    co_await NextFrame();
}

void AddVariable::OnInjected() {
    Inject(_provider);
}

DESCRIBE(RemoveVariable) {
    FIELD(_key).Required();
}

Routine RemoveVariable::Execute(YieldInstructionProcessor& processor) {
    processor.RemoveVariable(_key);
    co_await NextFrame();
}

}  // namespace cr
