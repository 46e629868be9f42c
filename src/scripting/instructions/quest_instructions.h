#pragma once

#include <string>

#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "scripting/processor/base_yield_instruction.h"

namespace cr {

class IGeneralQuestsManager;

// Ends at the first claim of the quest's reward after the start, named by the quest's id; reaching its goal is not
// enough. An id that no quest has is logged when the step is prepared, as it would wait for ever.
class WaitQuestComplete : public BaseYieldInstruction {
    REFLECTED(WaitQuestComplete, BaseYieldInstruction)

public:
    WaitQuestComplete() : Base("Wait Quest Complete") {}

    void OnInjected() override;
    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _disposable.Dispose(); }

    std::string questConfig;

private:
    // The wait itself, which takes nothing from its caller.
    Routine Wait();

    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Subscription _disposable;
    bool _complete = false;
};

}  // namespace cr
