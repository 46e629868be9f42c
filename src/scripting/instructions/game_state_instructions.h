#pragma once

#include "engine/services/injected.h"
#include "scripting/processor/base_yield_instruction.h"

// Steps over the game at large: passive income, the gameplay state and the log.
namespace cr {

class BusinessConfig;
class GameStateMachine;
class ICurtain;
class IUIManager;
class IUnitManager;

// Fills the business's passive-income store to the brim, so that the player has something to claim.
class GenerateFullPassiveIncomeInstruction : public BaseYieldInstruction {
    REFLECTED(GenerateFullPassiveIncomeInstruction, BaseYieldInstruction)

public:
    GenerateFullPassiveIncomeInstruction() : Base("Generate Full Passive Income") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    const BusinessConfig* businessConfig = nullptr;
    Injected<IUnitManager> _unitManager;

private:
    Routine Act();
};

// Ends at the next claim of the business's passive income, or at once when it has none.
class WaitPassiveIncomeClaimInstruction : public BaseYieldInstruction {
    REFLECTED(WaitPassiveIncomeClaimInstruction, BaseYieldInstruction)

public:
    WaitPassiveIncomeClaimInstruction() : Base("Wait Passive Income Claim") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    const BusinessConfig* businessConfig = nullptr;
    Injected<IUnitManager> _unitManager;

private:
    Routine Act(Handle<YieldInstructionProcessor> processor);
};

// Enters the gameplay state again behind the curtain, and does not wait for it.
class EnterGameState : public BaseYieldInstruction {
    REFLECTED(EnterGameState, BaseYieldInstruction)

public:
    EnterGameState() : Base("EnterGameState") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Task<> Enter();

    Injected<ICurtain> _curtain;
    Injected<IUIManager> _uiManager;
    Injected<GameStateMachine> _gameStateMachine;

private:
    Routine Act();
};

// Writes its message to the log.
class DebugLogInstruction : public BaseYieldInstruction {
    REFLECTED(DebugLogInstruction, BaseYieldInstruction)

public:
    DebugLogInstruction() : Base("Log: ") {}
    std::string InstructionName() const override { return "Log: " + message; }
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::string message;

private:
    Routine Act();
};

}  // namespace cr
