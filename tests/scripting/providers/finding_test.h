#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/content.h"
#include "engine/core/format.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "support/game_test.h"

namespace cr {

// A script that puts into its "found" variable the first scene object that passes the validators (written as the
// items of a JSON list).
inline std::string Finding(std::string_view validators) {
    return Format(R"({{ "$type": "ExternalYieldInstructionConfig", "Instruction": {{ "$type": "AddVariable",
        "key": "found", "provider": {{ "$type": "SceneObjectProvider", "validators": [{0}] }} }} }})",
                  validators);
}

// For tests of what a lesson's step finds: Found runs a script made by Finding and names what it found.
class FindingTest : public GameTest {
protected:
    using GameTest::GameTest;

    void SetUp() override {
        GameTest::SetUp();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
    }

    // The name of what the script found, or "nothing".
    std::string Found(std::string_view script) {
        const auto& instruction = GameContent().Get<ExternalYieldInstructionConfig>(script).Instruction;
        Inject(instruction);
        _processor->RemoveVariable("found");
        _processor->Run(instruction);
        Play(2);
        const auto found = _processor->TryGetVariable<SceneObject>("found");
        return found && *found ? std::string((*found)->Name()) : "nothing";
    }

    YieldInstructionProcessor* _processor = nullptr;
};

}  // namespace cr
