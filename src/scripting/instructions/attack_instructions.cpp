/*
 * Script steps that hold back, release, start, stop or await the location's enemy waves and raids.
 * Each Execute returns the coroutine of its Act, where the work is done. The wave steps find their
 * battle through LocationBattle, the raid steps through the location unit. DeactivateAttack and
 * ActivateAttack meet in a scene object found by name, so a pair cancels out only when both carry
 * the same lockerObjName.
 */
#include "scripting/instructions/attack_instructions.h"

#include "economy/location/location_unit.h"
#include "framework/filters/unit_manager.h"
#include "scripting/instructions/instruction_processor_extensions.h"
#include "world/battles/base_battle_ability.h"
#include "world/battles/location_area_battle_ability.h"

namespace cr {
namespace {

// Steps in a location without waves have nothing to act on, and do nothing.
BaseBattleAbility* LocationBattle() {
    return Lifetime::GetCached<BaseBattleAbility>();
}

// Two steps of one name share the object, so that each lock is held once.
SceneObject& AttackLocker(const std::string& name) {
    SceneObject* locker = Scenes().FindObject(name);
    return locker ? *locker : SceneObject::Create(name);
}

LocationAreaBattleAbility* LocationRaids(const IUnitManager& unitManager) {
    LocationUnit* location = unitManager.GetUnit<LocationUnit>();
    return location ? location->GetAbility<LocationAreaBattleAbility>() : nullptr;
}

}  // namespace

DESCRIBE(DeactivateAttack) {
    FIELD(lockerObjName);
}

Routine DeactivateAttack::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine DeactivateAttack::Act() {
    if (BaseBattleAbility* battle = LocationBattle()) {
        battle->AddDeactivator(&AttackLocker(lockerObjName));
    }
    co_await NextFrame();
}

DESCRIBE(ActivateAttack) {
    FIELD(lockerObjName);
}

Routine ActivateAttack::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine ActivateAttack::Act() {
    // The lock object is looked up before the battle is tested, so this step leaves the object in
    // the scene even where there are no waves.
    SceneObject& locker = AttackLocker(lockerObjName);
    if (BaseBattleAbility* battle = LocationBattle()) {
        battle->RemoveDeactivator(&locker);
    }
    co_await NextFrame();
}

DESCRIBE(StartAttack) {}

Routine StartAttack::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine StartAttack::Act() {
    if (BaseBattleAbility* battle = LocationBattle()) {
        battle->StartAttack();
    }
    co_await NextFrame();
}

DESCRIBE(ForceStopAttack) {}

Routine ForceStopAttack::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine ForceStopAttack::Act() {
    if (BaseBattleAbility* battle = LocationBattle()) {
        battle->ForceStopAttack();
    }
    co_await NextFrame();
}

DESCRIBE(WaitFinishAttack) {}

Routine WaitFinishAttack::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitFinishAttack::Act() {
    // The step object keeps its fields between runs; a true left from the last run would end this
    // one at once.
    _isFinish = false;
    _subscription.Dispose();
    if (BaseBattleAbility* battle = LocationBattle()) {
        _subscription = battle->BattleEndedAction.AddListener(this, [this] { _isFinish = true; });
    }
    co_await Until([this] { return _isFinish; });
    // Without this the listener would stay on the battle after the step has ended, until Dispose
    // or the next run.
    _subscription.Dispose();
}

DESCRIBE(WaitBattleComplete) {}

Routine WaitBattleComplete::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitBattleComplete::Act() {
    co_await Until([] {
        // The battle is looked up again at each test, so one that disappears during the wait ends
        // the step instead of leaving a stale pointer.
        const BaseBattleAbility* battle = LocationBattle();
        return !battle || !battle->BattleActive();
    });
}

DESCRIBE(WaitRaidStartInstruction) {}

Routine WaitRaidStartInstruction::Execute(YieldInstructionProcessor& processor) {
    return Act(processor);
}

// The processor comes as a handle by value because the coroutine keeps its own copy across
// suspensions, independent of the reference given to Execute.
Routine WaitRaidStartInstruction::Act(Handle<YieldInstructionProcessor> processor) {
    // A location without the raid ability ends the step at once, so the script moves on.
    if (LocationAreaBattleAbility* raids = LocationRaids(*_unitManager)) {
        co_await InstructionProcessorExtensions::WaitObservable(*processor, raids->RaidStartAction);
    }
}

DESCRIBE(WaitRaidCompleteInstruction) {}

Routine WaitRaidCompleteInstruction::Execute(YieldInstructionProcessor& processor) {
    return Act(processor);
}

Routine WaitRaidCompleteInstruction::Act(Handle<YieldInstructionProcessor> processor) {
    if (LocationAreaBattleAbility* raids = LocationRaids(*_unitManager)) {
        co_await InstructionProcessorExtensions::WaitObservable(*processor, raids->RaidCompleteAction);
    }
}

DESCRIBE(ReportAnalyticsEventInstruction) {
    FIELD(eventName);
    FIELD(eventParameters);
}

Routine ReportAnalyticsEventInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine ReportAnalyticsEventInstruction::Act() {
    co_await NextFrame();
}

}  // namespace cr
