/*
 * Lists the fields that tutorials take from content, and checks that the steps of a tutorial can
 * be told apart by id.
 */
#include "scripting/tutorial/tutorial_config.h"

#include <set>

#include "quests/conditions/i_condition.h"

namespace cr {

DESCRIBE(TutorialStep) {
    FIELD(Name);
    FIELD(Identifier).Required();
    FIELD(RedoInstruction);
    FIELD(Instruction);
}

DESCRIBE(TutorialConfig) {
    FIELD(UniqueIdentifier).Required();
    FIELD(LaunchCondition);
    FIELD(PrepareInstructions);
    FIELD(Steps);
    FIELD(DisposeInstructions);
}

void TutorialConfig::Validate() const {
    std::set<std::string> ids;
    for (const TutorialStep& step : Steps) {
        Require(!step.Identifier.Value.empty(), "A step of the tutorial " + std::string(AssetName()) + " has no id");
        // The insert reports false for an id already in the set, so steps a, b, a fail at the
        // third. Ids are compared within one tutorial only.
        Require(ids.insert(step.Identifier.Value).second,
                "The tutorial " + std::string(AssetName()) + " has two steps with the id " + step.Identifier.Value);
    }
}

DESCRIBE(TutorialCollection) {
    FIELD(Configs);
}

}  // namespace cr
