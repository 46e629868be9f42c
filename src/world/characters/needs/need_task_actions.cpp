/*
 * Task actions that end a need by telling the ability that tracks it; a null character, or one
 * without that ability, is left unchanged.
 */
#include "world/characters/needs/need_task_actions.h"

#include "world/characters/needs/hunger_ability.h"
#include "world/characters/needs/recovery_health_ability.h"

namespace cr {

DESCRIBE(SatisfyHungerTaskAction) {}

void SatisfyHungerTaskAction::Execute(Interactable&, Character* character) {
    if (auto* hunger = character ? character->GetAbility<HungerAbility>() : nullptr) {
        hunger->Satisfy();
    }
}

DESCRIBE(RecoveryHealthAction) {}

void RecoveryHealthAction::Execute(Interactable&, Character* character) {
    if (auto* recovery = character ? character->GetAbility<RecoveryHealthAbility>() : nullptr) {
        // In the first location this also raises OnStateChanged, which tells listeners that
        // recovery is over.
        recovery->ChangeState(false);
    }
}

}  // namespace cr
