/*
 * Keeps a list of active passive abilities through Refresh and, in each Update phase, runs
 * PassiveAct on those still alive and active.
 */
#include "framework/units/passive_system.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace cr {

void PassiveSystem::Refresh(AbilityBase& ability) {
    if (auto* passive = ability.As<IPassiveAbility>()) {
        const Member member{ability, passive};
        ability.IsActive() ? _activeAbilities.AddUnique(member) : _activeAbilities.RemoveSwapBack(member);
    }
}

void PassiveSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Update) {
        return;
    }
    // Walks a copy, since a PassiveAct that leads to Refresh changes the list itself.
    for (const auto& [handle, passive] : std::vector(_activeAbilities.Items())) {
        AbilityBase* ability = handle.Get();
        try {
            if (ability && ability->IsActive()) {
                passive->PassiveAct();
            }
        } catch (const std::exception& error) {
            Log::Error(Format("PassiveSystem Custom error: {0}", error.what()));
        }
    }
}

}  // namespace cr
