#pragma once

#include "engine/core/disposable.h"
#include "scripting/processor/base_yield_instruction.h"

// Steps that stage a squad battle which the player cannot lose, and follow it.
namespace cr {

class CharactersGroup;
class SquadBattleAbility;
class Tag;

// Spawns both sides of the tagged battle, the player's unbeatable and the enemy's harmless, and fights it out. The
// battle is not started the usual way, so it pays no capture reward and the city goes on around it.
class StartSquadBattleInstruction : public BaseYieldInstruction {
    REFLECTED(StartSquadBattleInstruction, BaseYieldInstruction)

public:
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act(Handle<YieldInstructionProcessor> processor);
    Routine Fight(Handle<SquadBattleAbility> battle);

    const Tag* tag = nullptr;
    const CharactersGroup* playerGroup = nullptr;
    const CharactersGroup* enemyGroup = nullptr;
    // Off: the step ends at once and the battle goes on, for a WaitSquadBattleInstruction to follow.
    bool wait = true;
};

// Ends at the end of the tagged battle.
class WaitSquadBattleInstruction : public BaseYieldInstruction {
    REFLECTED(WaitSquadBattleInstruction, BaseYieldInstruction)

public:
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act(Handle<YieldInstructionProcessor> processor);

    const Tag* tag = nullptr;
};

// Ends when a squad of that side in the tagged battle spawns its hero. Only a spawn after the step began counts, so
// it runs beside the step that starts the battle and begins first.
class WaitSquadBattleHeroSpawnedInstruction : public BaseYieldInstruction {
    REFLECTED(WaitSquadBattleHeroSpawnedInstruction, BaseYieldInstruction)

public:
    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    Routine Act();

    const Tag* tag = nullptr;
    const CharactersGroup* charactersGroup = nullptr;
    CompositeDisposable _disposable;
};

}  // namespace cr
