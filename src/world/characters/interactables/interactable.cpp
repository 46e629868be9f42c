/*
 * Ties a place's user to its task and turns the task's end into the place's own events. The
 * listener on the task lives for one use only.
 */
#include "world/characters/interactables/interactable.h"

#include "world/characters/character.h"
#include "world/characters/interactables/interact_task_ability.h"
#include "world/characters/interactables/interactable_config.h"

namespace cr {

DESCRIBE(Interactable) {
    FIELD(Type).Required();
    FIELD(_task);
}

void Interactable::SetUser(cr::Character& character) {
    Character = &character;
    AddCharacter.Invoke(character);
}

void Interactable::Interact() {
    InteractionStarted.Invoke(*this);
    // Subscribed before the start, since a task may complete within StartTask.
    _task->CompleteAction.AddListener(this, &Interactable::OnTaskCompleted).AddTo(_disposable);
    _task->StartTask(Character.Get());
}

void Interactable::AbortInteract() {
    // Dropped first, so a completion raised during the abort is not reported as a completed use.
    _disposable.Dispose();
    _task->AbortTask();
    InteractionAborted.Invoke(*this);
}

void Interactable::OnTaskCompleted() {
    _disposable.Dispose();
    InteractionCompleted.Invoke(*this);
}

}  // namespace cr
