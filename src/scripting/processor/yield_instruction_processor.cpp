/*
 * Runs steps as coroutines and pairs each started run with its clean-up. Run lists and starts the
 * work, Watch awaits it, and Stop ends whatever is listed. Whichever of Watch and Stop takes a run
 * off the list does its clean-up, so it happens once.
 */
#include "scripting/processor/yield_instruction_processor.h"

#include "engine/core/guarded.h"

namespace cr {

DESCRIBE(YieldInstructionProcessor) {}

Task<> YieldInstructionProcessor::Run(Routine routine, std::function<void()> dispose) {
    // On an inactive object the caller gets an empty task, and the clean-up is dropped uncalled.
    if (!GetObject().IsActiveInHierarchy()) {
        return {};
    }
    const auto run = std::make_shared<ActiveRun>(ActiveRun{routine.GetTask(), std::move(dispose)});
    // Listed before the start, so a Stop made from within the routine's first stretch finds the
    // run.
    _disposers.push_back(run);
    StartRoutine(std::move(routine));
    return Watch(run);
}

Task<> YieldInstructionProcessor::Run(const std::shared_ptr<IYieldInstruction>& instruction) {
    Require(instruction != nullptr, "A script has an empty step");
    return Run(instruction->Execute(*this), [instruction] { instruction->Dispose(); });
}

std::vector<Task<>> YieldInstructionProcessor::RunTogether(
    const InstructionList& instructions, const std::function<void(const IYieldInstruction&)>& beforeEach) {
    std::vector<Task<>> runs;
    const int stopCount = _stopCount;
    // A step may stop the processor as it starts: if the second of three does, the count differs,
    // the third is not started, and two tasks are returned.
    for (size_t i = 0; i < instructions.size() && stopCount == _stopCount; ++i) {
        if (beforeEach && instructions[i]) {
            beforeEach(*instructions[i]);
        }
        runs.push_back(Run(instructions[i]));
    }
    return runs;
}

void YieldInstructionProcessor::Stop() {
    ++_stopCount;
    // Emptying the list first tells a Watch that resumes later to leave the clean-up alone.
    const auto runs = std::exchange(_disposers, {});
    for (const auto& run : runs) {
        run->Work.Stop();
    }
    for (const auto& run : runs) {
        DisposeRun(*run);
    }
    // Cleared last, so the clean-ups can still read the variables.
    _variables.clear();
}

Task<> YieldInstructionProcessor::Watch(std::shared_ptr<ActiveRun> run) {
    try {
        co_await run->Work;
    } catch (const std::exception& error) {
        // The failure is logged and goes no further, so whoever awaits this task carries on as
        // after a normal end.
        LogFailure(error, this);
    }
    if (std::erase(_disposers, run) > 0) {
        DisposeRun(*run);
    } else {
        // The waiter may have been stopped in the middle of its own step, and only a real wait ends it.
        co_await NextFrame();
    }
}

void YieldInstructionProcessor::DisposeRun(const ActiveRun& run) const {
    if (run.Dispose) {
        Guarded(this, run.Dispose);
    }
}

}  // namespace cr
