#pragma once

#include "framework/units/unit.h"

namespace cr {

class Character;
class InteractableConfig;
class InteractTaskAbility;

// A place inside a business that one character at a time uses: a work spot, a table, a bed, a defence post. Its
// task, a tree of steps on its child objects, runs each time its user interacts with it. Whether it is usable and who
// holds it are marker abilities (InteractableExtensions); nothing of it is saved.
class Interactable : public Unit<Interactable> {
    REFLECTED(Interactable, Unit<Interactable>)

public:
    // SetUser, with the new user.
    DisposableAction<cr::Character&> AddCharacter;
    // One use: started, then either completed by the task or aborted.
    DisposableAction<Interactable&> InteractionStarted;
    DisposableAction<Interactable&> InteractionCompleted;
    DisposableAction<Interactable&> InteractionAborted;

    // The kind of place, by which businesses count their places and characters look for one.
    const InteractableConfig* Type = nullptr;
    // The present user; empty when the place is left or its user is gone.
    Handle<cr::Character> Character;

    InteractTaskAbility& Task() const { return *_task; }

    void SetUser(cr::Character& character);
    // Clears the user and raises nothing.
    void RemoveUser() { Character = nullptr; }

    // Runs the task for the user. A looping task never completes: only AbortInteract ends its use.
    void Interact();
    // Also when nothing runs: the task still hears of it, and InteractionAborted is raised.
    void AbortInteract();

private:
    void OnTaskCompleted();

    Handle<InteractTaskAbility> _task;  // the root step, an ability of this unit
    CompositeDisposable _disposable;    // the task's completion, during one use
};

}  // namespace cr
