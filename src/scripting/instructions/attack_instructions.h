#pragma once

#include <map>
#include <string>

#include "app/utilities/serializable_dictionary.h"
#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "scripting/processor/base_yield_instruction.h"

// Steps over the enemy waves and the raids of the location, and the analytics step.
namespace cr {

class IUnitManager;

// Holds the waves back: the lock object of the name (made when there is none) keeps the wave timer still.
class DeactivateAttack : public BaseYieldInstruction {
    REFLECTED(DeactivateAttack, BaseYieldInstruction)

public:
    DeactivateAttack() : Base("Deactivate Attack") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::string lockerObjName = "AttackLockHelper";

private:
    Routine Act();
};

// Lets the waves come again, once no other lock holds them.
class ActivateAttack : public BaseYieldInstruction {
    REFLECTED(ActivateAttack, BaseYieldInstruction)

public:
    ActivateAttack() : Base("Activate Attack") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::string lockerObjName = "AttackLockHelper";

private:
    Routine Act();
};

// Makes the next wave due now. The waves start only while no tutorial runs, so a tutorial that starts one must not
// wait for its end.
class StartAttack : public BaseYieldInstruction {
    REFLECTED(StartAttack, BaseYieldInstruction)

public:
    StartAttack() : Base("Start Attack") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();
};

// Sends the running wave's enemies away.
class ForceStopAttack : public BaseYieldInstruction {
    REFLECTED(ForceStopAttack, BaseYieldInstruction)

public:
    ForceStopAttack() : Base("Force Stop Attack") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();
};

// Ends at the end of the next wave.
class WaitFinishAttack : public BaseYieldInstruction {
    REFLECTED(WaitFinishAttack, BaseYieldInstruction)

public:
    WaitFinishAttack() : Base("Wait Finish Attack") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void Dispose() override { _subscription.Dispose(); }

private:
    bool _isFinish = false;
    Subscription _subscription;

private:
    Routine Act();
};

// Ends at the first frame without a running wave.
class WaitBattleComplete : public BaseYieldInstruction {
    REFLECTED(WaitBattleComplete, BaseYieldInstruction)

public:
    WaitBattleComplete() : Base("Wait Battle Complete") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Act();
};

// Ends when the player next starts a raid on an area.
class WaitRaidStartInstruction : public BaseYieldInstruction {
    REFLECTED(WaitRaidStartInstruction, BaseYieldInstruction)

public:
    WaitRaidStartInstruction() : Base("Wait Raid Start") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Injected<IUnitManager> _unitManager;

private:
    Routine Act(Handle<YieldInstructionProcessor> processor);
};

// Ends when the next raid has been fought and its result applied.
class WaitRaidCompleteInstruction : public BaseYieldInstruction {
    REFLECTED(WaitRaidCompleteInstruction, BaseYieldInstruction)

public:
    WaitRaidCompleteInstruction() : Base("Wait Raid Complete") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Injected<IUnitManager> _unitManager;

private:
    Routine Act(Handle<YieldInstructionProcessor> processor);
};

// Names an event for analytics. Nothing in the game reports such events, so the step sends nothing.
class ReportAnalyticsEventInstruction : public BaseYieldInstruction {
    REFLECTED(ReportAnalyticsEventInstruction, BaseYieldInstruction)

public:
    ReportAnalyticsEventInstruction() : Base("ReportAnalyticsEventInstruction") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::string eventName = "DefaultReportName";
    SerializableDictionary<std::string, std::string, std::map<std::string, std::string>> eventParameters;

private:
    Routine Act();
};

}  // namespace cr
