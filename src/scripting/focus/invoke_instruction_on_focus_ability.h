#pragma once

#include <memory>

#include "engine/core/disposable.h"
#include "engine/services/injected.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class IYieldInstruction;
class YieldInstructionProcessor;
class YieldInstructionProcessorPool;

// Runs one step when the camera settles on its unit and another when it leaves, without waiting for either; a
// quick change of focus may overlap them. While the ability is switched off, focus changes run nothing.
class InvokeInstructionOnFocusAbility : public Ability<GameUnit> {
    REFLECTED(InvokeInstructionOnFocusAbility, Ability<GameUnit>)

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override { _disposable.Dispose(); }
    void Dispose() override;
    void OnFocusChanged(bool isFocused);

    std::shared_ptr<IYieldInstruction> focusInstruction;
    std::shared_ptr<IYieldInstruction> unfocusInstruction;

    Injected<YieldInstructionProcessorPool> _yieldInstructionProcessorPool;
    CompositeDisposable _disposable;
    Handle<YieldInstructionProcessor> _yieldInstructionProcessor;
};

}  // namespace cr
