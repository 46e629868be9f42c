#pragma once

#include "engine/core/disposable.h"
#include "engine/services/injected.h"
#include "scripting/processor/base_yield_instruction.h"

// Steps that prepare a first scouting mission and follow the player through it.
namespace cr {

class IInventoryManager;
class IScoutingMissionsManager;
class IWindowManager;
class ScoutingMissionDifficulty;

// Puts the first owned car and the strongest owned hero into the squad being assembled. The hero is toggled, so a
// second run takes it out again. Without a car or a hero it leaves that part of the squad as it is.
class PrepareTutorialScoutingMissionInstruction : public BaseYieldInstruction {
    REFLECTED(PrepareTutorialScoutingMissionInstruction, BaseYieldInstruction)

public:
    PrepareTutorialScoutingMissionInstruction() : Base("Prepare Tutorial Scouting Mission") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();

    Injected<IInventoryManager> _inventoryManager;
    Injected<IScoutingMissionsManager> _scoutingMissionsManager;
};

// Ends when the squad setup of a mission of that difficulty next starts opening; one that is open already does not
// count.
class WaitSelectedScoutingMission : public BaseYieldInstruction {
    REFLECTED(WaitSelectedScoutingMission, BaseYieldInstruction)

public:
    WaitSelectedScoutingMission() : Base("Wait Selected Scouting Mission") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    Routine Act();

    const ScoutingMissionDifficulty* difficulty = nullptr;
    Injected<IWindowManager> _windowManager;
    bool _isSelected = false;
    CompositeDisposable _disposable;
};

// Ends when a squad next sets out on a mission.
class WaitAnyScoutingMissionStart : public BaseYieldInstruction {
    REFLECTED(WaitAnyScoutingMissionStart, BaseYieldInstruction)

public:
    WaitAnyScoutingMissionStart() : Base("Wait Any Scouting Mission Start") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act(Handle<YieldInstructionProcessor> processor);

    Injected<IScoutingMissionsManager> _scoutingMissionsManager;
};

// Ends when a running mission next comes to its end.
class WaitAnyScoutingMissionComplete : public BaseYieldInstruction {
    REFLECTED(WaitAnyScoutingMissionComplete, BaseYieldInstruction)

public:
    WaitAnyScoutingMissionComplete() : Base("Wait Any Scouting Mission Complete") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act(Handle<YieldInstructionProcessor> processor);

    Injected<IScoutingMissionsManager> _scoutingMissionsManager;
};

}  // namespace cr
