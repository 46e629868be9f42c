#pragma once

#include <memory>
#include <vector>

#include "app/configs/unique_identifier.h"
#include "engine/content/asset.h"
#include "scripting/processor/i_yield_instruction.h"

namespace cr {

class ICondition;

// One step of a tutorial. Its id is what the save holds while the step runs.
struct TutorialStep {
    RECORD(TutorialStep)

    std::string Name;
    UniqueIdentifier Identifier;
    // Restores on a resume what the step had set up, such as a highlight. Optional.
    std::shared_ptr<IYieldInstruction> RedoInstruction;
    // The step itself. A step without one only marks the place.
    std::shared_ptr<IYieldInstruction> Instruction;
};

// A tutorial written as data. Its asset name is the name that analytics receives.
class TutorialConfig : public Asset {
    REFLECTED(TutorialConfig, Asset)

public:
    UniqueIdentifier UniqueIdentifier;
    // Empty: the tutorial launches as soon as its location activates it.
    std::shared_ptr<ICondition> LaunchCondition;
    InstructionList PrepareInstructions;
    std::vector<TutorialStep> Steps;
    // Started when the tutorial ends, and not waited for.
    InstructionList DisposeInstructions;

    void Validate() const override;
};

// The tutorials of one location, in the order in which they are activated.
class TutorialCollection : public Asset {
    REFLECTED(TutorialCollection, Asset)

public:
    std::vector<const TutorialConfig*> Configs;
};

}  // namespace cr
