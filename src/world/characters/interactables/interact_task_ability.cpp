/*
 * Takes one step from its start to completion or abort, telling listeners of a start or an abort
 * before the subclass acts on it.
 */
#include "world/characters/interactables/interact_task_ability.h"

#include "world/characters/character.h"

namespace cr {

DESCRIBE(InteractTaskAbility) {
    FIELD(_loop);
}

void InteractTaskAbility::StartTask(cr::Character* character) {
    _character = character;
    // Reset at each start, because a step that completed once can be run again.
    _isCompleted = false;
    StartAction.Invoke(*this);
    OnTaskStarted();
}

void InteractTaskAbility::CompleteTask() {
    if (_loop) {
        OnTaskStarted();
        return;
    }
    _isCompleted = true;
    CompleteAction.Invoke(*this);
}

void InteractTaskAbility::AbortTask() {
    AbortAction.Invoke(*this);
    OnTaskAborted();
}

}  // namespace cr
