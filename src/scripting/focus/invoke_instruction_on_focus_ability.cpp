/*
 * Runs a scripted step when the camera's focus on a unit changes. Initialize takes a processor
 * from the pool, OnActivated subscribes to the unit's focus changes, and Dispose drops the
 * subscription before giving the processor back.
 */
#include "scripting/focus/invoke_instruction_on_focus_ability.h"

#include "scripting/processor/yield_instruction_processor.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "world/camera/focus_ability.h"

namespace cr {

DESCRIBE(InvokeInstructionOnFocusAbility) {
    FIELD(focusInstruction).Optional();
    FIELD(unfocusInstruction).Optional();
}

void InvokeInstructionOnFocusAbility::Initialize() {
    _yieldInstructionProcessor = _yieldInstructionProcessorPool->Spawn();
}

void InvokeInstructionOnFocusAbility::OnActivated() {
    if (auto* focus = GetAbility<FocusAbility>()) {
        // The subscription belongs to _disposable, which is also emptied on deactivation, so each
        // activation must subscribe anew.
        focus->ChangeFocusAction.AddListener(this, &InvokeInstructionOnFocusAbility::OnFocusChanged).AddTo(_disposable);
    }
}

void InvokeInstructionOnFocusAbility::Dispose() {
    _disposable.Dispose();
    // A pooled processor must come back idle, or its next owner would inherit these runs.
    if (YieldInstructionProcessor* processor = _yieldInstructionProcessor.Get()) {
        processor->Stop();
        _yieldInstructionProcessorPool->Despawn(*processor);
    }
    // With the handle empty, a second Dispose cannot return the same processor twice.
    _yieldInstructionProcessor = nullptr;
}

void InvokeInstructionOnFocusAbility::OnFocusChanged(bool isFocused) {
    const std::shared_ptr<IYieldInstruction>& instruction = isFocused ? focusInstruction : unfocusInstruction;
    if (instruction && _yieldInstructionProcessor) {
        // The step's injected services must be filled in before Run starts it.
        Inject(instruction);
        _yieldInstructionProcessor->Run(instruction);
    }
}

}  // namespace cr
