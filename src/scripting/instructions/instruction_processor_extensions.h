/*
 * Declares shorthand that turns a wait into a task of a processor, so that a coroutine can
 * co_await it in one call. WaitEngineEvent takes actions without a payload, WaitObservable those
 * with any payload.
 */
#pragma once

#include "scripting/instructions/wait_instructions.h"
#include "scripting/processor/yield_instruction_processor.h"

namespace cr {
class Button;
}

// The common waits, each as a run of the processor, so that its Stop ends them.
namespace cr::InstructionProcessorExtensions {

Task<> WaitSeconds(YieldInstructionProcessor& processor, float seconds);
Task<> WaitUntil(YieldInstructionProcessor& processor, std::function<bool()> predicate);
Task<> WaitAll(YieldInstructionProcessor& processor, InstructionList instructions);
Task<> WaitAny(YieldInstructionProcessor& processor, InstructionList instructions);
Task<> WaitEngineEvent(YieldInstructionProcessor& processor, const DisposableAction<>& event);
Task<> WaitButtonClick(YieldInstructionProcessor& processor, const Button& button);

// Stays in the header because callers instantiate it; Payload is deduced from the action.
template <class... Payload>
Task<> WaitObservable(YieldInstructionProcessor& processor, const DisposableAction<Payload...>& observable) {
    return processor.Run(std::make_shared<cr::WaitObservable>(observable));
}

}  // namespace cr::InstructionProcessorExtensions
