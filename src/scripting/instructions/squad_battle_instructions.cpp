/*
 * Stages a squad battle on a ground found by its tag and lets a script follow it. The start step
 * spawns the player's squads, then the enemy's, checks the area and gives Fight to the processor,
 * which runs the battle process. The two waiting steps find the ground by tag as well and listen
 * to its completion or to its squads' hero spawns. A tag without a ground throws in all three.
 */
#include "scripting/instructions/squad_battle_instructions.h"

#include <limits>
#include <memory>

#include "engine/frame/engine.h"
#include "framework/lifetime/lifetime.h"
#include "scripting/instructions/instruction_processor_extensions.h"
#include "ui/widgets/tag.h"
#include "world/areas/area.h"
#include "world/battles/spawn_squad_ability.h"
#include "world/battles/squad_battle_ability.h"
#include "world/characters/character_config.h"
#include "world/game_unit/tag_ability.h"

namespace cr {
namespace {

// The oldest live battle ground with the tag. A tag that no ground carries is a mistake of the script.
SquadBattleAbility& TaggedBattle(const Tag* tag) {
    for (GameUnit& unit : Lifetime::GetList<GameUnit>()) {
        auto* battle = unit.GetAbility<SquadBattleAbility>();
        if (battle && GameUnitExtensions::HasTag(unit, tag)) {
            return *battle;
        }
    }
    throw std::runtime_error("No squad battle carries the tag " + std::string(tag ? tag->AssetName() : "(none)"));
}

void Spawn(SquadBattleAbility& battle, const CharactersGroup* group, float health, float damage) {
    for (GameUnit* squad : battle.GetSquadTeams(group)) {
        if (auto* spawn = squad->GetAbility<SpawnSquadAbility>()) {
            spawn->SpawnUnits();
            spawn->SetUnitsParameters(health, damage);
        }
    }
}

}  // namespace

DESCRIBE(StartSquadBattleInstruction) {
    FIELD(tag).Required();
    FIELD(playerGroup).Required();
    FIELD(enemyGroup).Required();
    FIELD(wait);
}

Routine StartSquadBattleInstruction::Execute(YieldInstructionProcessor& processor) {
    return Act(processor);
}

Routine StartSquadBattleInstruction::Act(Handle<YieldInstructionProcessor> processor) {
    SquadBattleAbility& battle = TaggedBattle(tag);
    // Infinite health stays infinite whatever finite damage is taken off, so these units cannot be
    // worn down.
    Spawn(battle, playerGroup, std::numeric_limits<float>::infinity(), 1);
    // Not done through Spawn, since that gives one health to the whole side: here each squad draws
    // its own between 3 and 5, so two squads might get 3.4 and 4.7. Damage 0 keeps them harmless.
    for (GameUnit* squad : battle.GetSquadTeams(enemyGroup)) {
        if (auto* spawn = squad->GetAbility<SpawnSquadAbility>()) {
            spawn->SpawnUnits();
            spawn->SetUnitsParameters(GameRandom().Range(3.0f, 5.0f), 0);
        }
    }
    // Checked before the fight starts, because Fight dereferences this area without a test of its
    // own.
    Require(battle.GetObject().GetComponentInParent<Area>() != nullptr,
            "The squad battle " + battle.GetObject().Name() + " lies in no area");
    // The processor gets the fight in both cases; wait decides only whether this step awaits its
    // task.
    Task<> fight = processor->Run(Fight(Handle<SquadBattleAbility>(battle)));
    if (wait) {
        co_await fight;
    }
}

Routine StartSquadBattleInstruction::Fight(Handle<SquadBattleAbility> battle) {
    co_await battle->BattleProcess(Handle<Area>(*battle->GetObject().GetComponentInParent<Area>()), false);
}

DESCRIBE(WaitSquadBattleInstruction) {
    FIELD(tag).Required();
}

Routine WaitSquadBattleInstruction::Execute(YieldInstructionProcessor& processor) {
    return Act(processor);
}

Routine WaitSquadBattleInstruction::Act(Handle<YieldInstructionProcessor> processor) {
    // The ground is looked up once, when the wait begins, so it must exist by then.
    co_await InstructionProcessorExtensions::WaitObservable(*processor, TaggedBattle(tag).CompleteAction);
}

DESCRIBE(WaitSquadBattleHeroSpawnedInstruction) {
    FIELD(tag).Required();
    FIELD(charactersGroup).Required();
}

Routine WaitSquadBattleHeroSpawnedInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitSquadBattleHeroSpawnedInstruction::Act() {
    _disposable.Dispose();
    // Listeners and condition share the flag by pointer, so it lives as long as any of them, and a
    // new run starts with a fresh false.
    auto isSpawned = std::make_shared<bool>(false);
    // Any squad of the side can end the wait; if none has the spawn ability, nothing sets the
    // flag.
    for (GameUnit* squad : TaggedBattle(tag).GetSquadTeams(charactersGroup)) {
        if (auto* spawn = squad->GetAbility<SpawnSquadAbility>()) {
            spawn->HeroSpawnedAction.AddListener(this, [isSpawned](Character&) { *isSpawned = true; })
                .AddTo(_disposable);
        }
    }
    co_await Until([isSpawned] { return *isSpawned; });
    _disposable.Dispose();
}

}  // namespace cr
