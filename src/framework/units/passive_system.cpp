#include "framework/units/passive_system.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace cr {

void PassiveSystem::Refresh(AbilityBase& ability) {
    if (ability.Is<IPassiveAbility>()) {
        ability.IsActive() ? _activeAbilities.AddUnique(ability) : _activeAbilities.RemoveSwapBack(ability);
    }
}

void PassiveSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Update) {
        return;
    }
    for (AbilityBase* ability : std::vector(_activeAbilities.Items())) {
        try {
            if (ability && ability->IsActive()) {
                ability->As<IPassiveAbility>()->PassiveAct();
            }
        } catch (const std::exception& error) {
            Log::Error(Format("PassiveSystem Custom error: {0} on {1}", error.what(), *ability));
        }
    }
}

}  // namespace cr
