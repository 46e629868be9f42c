/*
 * Runs lists of child steps in order, side by side or by a condition, handing each child to the
 * processor. OnInjected has to come before Execute, as it gives the children their dependencies
 * and rejects empty steps. The side-by-side groups differ in what they do with the tasks from
 * RunTogether: one awaits them all, one polls for a finished one, and SyncSequence lets them go.
 */
#include "scripting/instructions/instruction_groups.h"

#include "engine/core/log.h"
#include "quests/conditions/i_condition.h"
#include "scripting/instructions/instruction_processor_extensions.h"

namespace cr {

namespace {

void InjectEach(const InstructionList& instructions) {
    for (const auto& instruction : instructions) {
        Require(instruction != nullptr, "A script has an empty step");
        Inject(instruction);
    }
}

// The list is taken by value, so the coroutine keeps its own copy while suspended; the processor
// is only referenced and must outlive the run.
Routine RunInOrder(YieldInstructionProcessor& processor, InstructionList instructions) {
    for (const auto& instruction : instructions) {
        co_await processor.Run(instruction);
    }
}

}  // namespace

DESCRIBE(CompositeYieldInstruction) {
    FIELD(Instructions);
}

void CompositeYieldInstruction::OnInjected() {
    InjectEach(Instructions);
}

DESCRIBE(Sequence) {}

Routine Sequence::Execute(YieldInstructionProcessor& processor) {
    return RunInOrder(processor, Instructions);
}

DESCRIBE(WaitAll) {}

Routine WaitAll::Execute(YieldInstructionProcessor& processor) {
    co_await WhenAll(processor.RunTogether(Instructions));
}

DESCRIBE(WaitAny) {}

Routine WaitAny::Execute(YieldInstructionProcessor& processor) {
    const std::vector<Task<>> runs = processor.RunTogether(Instructions);
    // The check for an empty list matters: any_of over no tasks is false, and the wait would never
    // end.
    co_await Until([&runs] { return runs.empty() || std::ranges::any_of(runs, &Task<>::IsFinished); });
}

DESCRIBE(Parallel) {
    FIELD(CompleteType);
}

Routine Parallel::Execute(YieldInstructionProcessor& processor) {
    if (CompleteType == ParallelCompleteType::WhenAny) {
        co_await InstructionProcessorExtensions::WaitAny(processor, Instructions);
    } else if (CompleteType == ParallelCompleteType::WhenAll) {
        co_await InstructionProcessorExtensions::WaitAll(processor, Instructions);
    }
}

DESCRIBE(SyncSequence) {
    FIELD(_debug);
}

Routine SyncSequence::Execute(YieldInstructionProcessor& processor) {
    processor.RunTogether(Instructions, [this](const IYieldInstruction& instruction) {
        if (_debug) {
            Log::Error(instruction.InstructionName());
        }
    });
    co_await NextFrame();
}

DESCRIBE(IfElse) {
    FIELD(Condition).Required();
    FIELD(IfInstructions);
    FIELD(ElseInstructions);
}

Routine IfElse::Execute(YieldInstructionProcessor& processor) {
    Require(Condition != nullptr, "An IfElse has no condition");
    co_await RunInOrder(processor, Condition->IsValid() ? IfInstructions : ElseInstructions);
}

void IfElse::OnInjected() {
    Inject(Condition);
    // Both lists are injected, because the condition is not evaluated until Execute.
    InjectEach(IfInstructions);
    InjectEach(ElseInstructions);
}

}  // namespace cr
