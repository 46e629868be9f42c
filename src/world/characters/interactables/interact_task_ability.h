#pragma once

#include "world/characters/interactables/interactable.h"

namespace cr {

// One step of what a character does at a place: walk to a spot, wait, earn, defend. Steps nest (CompositeTask), and
// the root step is the place's task. A step reports its progress with UpdateTask and its end with CompleteTask; a
// looping step starts over instead of completing, so it runs until it is aborted.
class InteractTaskAbility : public Ability<Interactable> {
    REFLECTED(InteractTaskAbility, Ability<Interactable>)

public:
    // Before the step's own start.
    DisposableAction<InteractTaskAbility&> StartAction;
    DisposableAction<InteractTaskAbility&> CompleteAction;
    // Before the step's own abort.
    DisposableAction<InteractTaskAbility&> AbortAction;
    // The step's progress, from 0 to 1.
    DisposableAction<InteractTaskAbility&, float> UpdateAction;

    bool IsCompleted() const { return _isCompleted; }
    // Who does the step; empty once that character is gone.
    cr::Character* Character() const { return _character.Get(); }

    void StartTask(cr::Character* character);
    void UpdateTask(float progress) { UpdateAction.Invoke(*this, progress); }
    // A looping step starts over, silently.
    void CompleteTask();
    void AbortTask();

protected:
    virtual void OnTaskStarted() = 0;
    virtual void OnTaskAborted() = 0;

private:
    Handle<cr::Character> _character;
    bool _isCompleted = false;
    bool _loop = false;
};

}  // namespace cr
