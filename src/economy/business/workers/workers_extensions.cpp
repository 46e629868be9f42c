/*
 * Keeps employment on the character itself, as the presence of one ability: Employ adds it,
 * Unemploy removes it and IsEmployed tests for it, so this code has no separate list to keep in
 * step.
 */
#include "economy/business/workers/workers_extensions.h"

#include "economy/business/business.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/interactables/providers/interactable_providers.h"

namespace cr {

bool WorkersExtensions::IsWorker(const Character& character) {
    return character.GetAbility<WorkerInteractableProvider>() != nullptr;
}

bool WorkersExtensions::IsEmployed(const Character& character) {
    return character.HasAbility<CharacterEmployedAbility>();
}

void WorkersExtensions::Employ(Character& character, Business& business) {
    character.AddAbility<CharacterEmployedAbility>(
        [&](CharacterEmployedAbility& employed) { employed.Business = &business; });
}

void WorkersExtensions::Unemploy(Character& character) {
    character.RemoveAbility<CharacterEmployedAbility>();
}

}  // namespace cr
