#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace cr {

class YieldInstructionProcessor;

// One step of a script. Whoever runs it passes it to Inject first, which prepares the whole tree below it.
// The same object may run many times, so a run sets up afresh what it needs.
class IYieldInstruction {
public:
    virtual ~IYieldInstruction() = default;

    // A label for authors and logs.
    virtual std::string InstructionName() const = 0;
    virtual Routine Execute(YieldInstructionProcessor& processor) = 0;
    // Undoes what a run set up. Called once a run, when it has ended, failed or been stopped.
    virtual void Dispose() = 0;
};

using InstructionList = std::vector<std::shared_ptr<IYieldInstruction>>;

}  // namespace cr
