/*
 * Builds a wait instruction and passes it to Run of the given processor, whose task goes back to
 * the caller to await. The predicate and the lists arrive by value and are moved into the
 * instruction, while events and buttons come by reference.
 */
#include "scripting/instructions/instruction_processor_extensions.h"

#include "engine/canvas/controls/button.h"
#include "scripting/instructions/instruction_groups.h"

namespace cr::InstructionProcessorExtensions {

Task<> WaitSeconds(YieldInstructionProcessor& processor, float seconds) {
    // The cr:: prefix is needed, as inside this namespace the bare name finds the function and not
    // the instruction class.
    return processor.Run(std::make_shared<cr::WaitSeconds>(seconds));
}

Task<> WaitUntil(YieldInstructionProcessor& processor, std::function<bool()> predicate) {
    return processor.Run(std::make_shared<cr::WaitUntil>(std::move(predicate)));
}

Task<> WaitAll(YieldInstructionProcessor& processor, InstructionList instructions) {
    return processor.Run(std::make_shared<cr::WaitAll>(std::move(instructions)));
}

Task<> WaitAny(YieldInstructionProcessor& processor, InstructionList instructions) {
    return processor.Run(std::make_shared<cr::WaitAny>(std::move(instructions)));
}

Task<> WaitEngineEvent(YieldInstructionProcessor& processor, const DisposableAction<>& event) {
    return processor.Run(std::make_shared<cr::WaitEngineEvent>(event));
}

Task<> WaitButtonClick(YieldInstructionProcessor& processor, const Button& button) {
    return WaitEngineEvent(processor, button.Clicked);
}

}  // namespace cr::InstructionProcessorExtensions
