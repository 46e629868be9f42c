#pragma once

#include "world/characters/interactables/actions/task_action.h"

namespace cr {

// A meal at a table: the worker's hunger starts again from 0.
class SatisfyHungerTaskAction : public TaskAction {
    REFLECTED(SatisfyHungerTaskAction, TaskAction)

public:
    void Execute(Interactable& interactable, Character* character) override;
};

// The end of a treatment in a hospital bed: the worker leaves recovery, healed whole.
class RecoveryHealthAction : public TaskAction {
    REFLECTED(RecoveryHealthAction, TaskAction)

public:
    void Execute(Interactable& interactable, Character* character) override;
};

}  // namespace cr
