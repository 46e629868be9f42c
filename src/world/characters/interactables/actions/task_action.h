#pragma once

#include "engine/scene/component.h"

namespace cr {

class Character;
class Interactable;

// One effect of an ExecuteActionsTask: earn, pay, eat, recover.
class TaskAction : public Component {
    REFLECTED(TaskAction, Component)

public:
    virtual void Execute(Interactable& interactable, Character* character) = 0;
};

}  // namespace cr
