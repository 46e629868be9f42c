/*
 * Adds a multiplier to a character's stat and takes it off again. The two steps meet through a
 * script variable: the first stores a handle to its new multiplier under multiplierKey, the second
 * reads it back. Both find the stat through StatOf from their own fields, so they must name the
 * same character and stat config for the removal to take effect.
 */
#include "scripting/instructions/stat_instructions.h"

#include "scripting/processor/yield_instruction_processor.h"
#include "world/characters/character.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {
namespace {

Stat& StatOf(const YieldInstructionProcessor& processor, const std::string& characterKey,
             const StatConfig* statConfig) {
    auto* object = processor.GetVariable<SceneObject>(characterKey);
    auto* character = object ? object->GetComponent<Character>() : nullptr;
    Require(character != nullptr, "The script variable " + characterKey + " holds no character");
    auto* stats = character->GetAbility<StatsContainerAbility>();
    StatElement* element = stats ? stats->GetStatByConfig(statConfig) : nullptr;
    Require(element != nullptr, "The character " + object->Name() + " has no such stat");
    return element->Stat;
}

}  // namespace

DESCRIBE(Multiplier) {
    // A Value of 0.5 turns a stat of 4 into 2, and the default 1 leaves it unchanged.
    FIELD(Value);
}

DESCRIBE(AddStatMultiplier) {
    FIELD(characterKey).Required();
    FIELD(multiplierKey).Required();
    FIELD(statConfig).Required();
    FIELD(value);
}

Routine AddStatMultiplier::Execute(YieldInstructionProcessor& processor) {
    return Act(processor);
}

Routine AddStatMultiplier::Act(Handle<YieldInstructionProcessor> processor) {
    // The local copies the shared pointer out of the vector, so it stays valid if the vector
    // grows.
    auto multiplier = _multipliers.emplace_back(std::make_shared<Multiplier>(value));
    processor->AddVariable(multiplierKey, Handle<Object>(multiplier.get()));
    StatOf(*processor, characterKey, statConfig).AddModifier(*multiplier);
    co_await NextFrame();
}

DESCRIBE(RemoveStatMultiplier) {
    FIELD(characterKey).Required();
    FIELD(multiplierKey).Required();
    FIELD(statConfig).Required();
}

Routine RemoveStatMultiplier::Execute(YieldInstructionProcessor& processor) {
    return Act(processor);
}

Routine RemoveStatMultiplier::Act(Handle<YieldInstructionProcessor> processor) {
    Multiplier* multiplier = processor->GetVariable<Multiplier>(multiplierKey);
    // Without a multiplier the stat is not looked up either, so a missing character fails no
    // Require here.
    if (multiplier) {
        StatOf(*processor, characterKey, statConfig).RemoveModifier(*multiplier);
    }
    co_await NextFrame();
}

}  // namespace cr
