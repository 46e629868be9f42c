/*
 * Fills or awaits a business's passive income, brings the game back to gameplay and writes to the
 * log. The two income steps look the ability up when they run, not at injection, and end at once
 * if the business has none. The others do their work, or set it going, and end a frame later.
 */
#include "scripting/instructions/game_state_instructions.h"

#include "app/states/game_state_machine.h"
#include "app/states/i_state.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/passive_income/business_passive_income_ability.h"
#include "engine/core/log.h"
#include "framework/filters/unit_manager.h"
#include "scripting/instructions/instruction_processor_extensions.h"
#include "scripting/processor/yield_instruction_processor.h"
#include "ui/elements/ui_element.h"
#include "ui/loading/i_curtain.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"

namespace cr {

DESCRIBE(GenerateFullPassiveIncomeInstruction) {
    FIELD(businessConfig).Required();
}

Routine GenerateFullPassiveIncomeInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine GenerateFullPassiveIncomeInstruction::Act() {
    auto* income =
        BusinessExtensions::TryGetBusinessAbility<BusinessPassiveIncomeAbility>(*_unitManager, businessConfig);
    if (!income) {
        co_return;
    }
    income->GenerateFull();
    co_await NextFrame();
}

DESCRIBE(WaitPassiveIncomeClaimInstruction) {
    FIELD(businessConfig).Required();
}

Routine WaitPassiveIncomeClaimInstruction::Execute(YieldInstructionProcessor& processor) {
    return Act(processor);
}

Routine WaitPassiveIncomeClaimInstruction::Act(Handle<YieldInstructionProcessor> processor) {
    auto* income =
        BusinessExtensions::TryGetBusinessAbility<BusinessPassiveIncomeAbility>(*_unitManager, businessConfig);
    // Without the ability there is no ClaimAction to listen to, so the step ends and the script
    // goes on.
    if (!income) {
        co_return;
    }
    co_await InstructionProcessorExtensions::WaitObservable(*processor, income->ClaimAction);
}

DESCRIBE(EnterGameState) {}

Routine EnterGameState::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine EnterGameState::Act() {
    // The task is not awaited: the script continues after one frame, while the curtain may still
    // be closing.
    Enter();
    co_await NextFrame();
}

Task<> EnterGameState::Enter() {
    // The curtain must be fully shown first, since the HUD appears without a transition and the
    // state changes right after; both would otherwise be seen.
    co_await _curtain->Show();
    // Either the root or its HUD may be absent, and the state is entered all the same.
    if (const Handle<UIRoot> root = _uiManager->Root(); root && root->Hud) {
        root->Hud->ShowImmediate();
    }
    // Entering the state that is current does nothing, and its entry is what lifts the curtain.
    if (_gameStateMachine->IsIn<IGameplayState>()) {
        co_await _curtain->Hide();
    } else {
        _gameStateMachine->Enter<IGameplayState>();
    }
}

DESCRIBE(DebugLogInstruction) {
    FIELD(message);
}

Routine DebugLogInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine DebugLogInstruction::Act() {
    Log::Info(message);
    co_await NextFrame();
}

}  // namespace cr
