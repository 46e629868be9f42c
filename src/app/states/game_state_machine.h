#pragma once

#include "app/states/state_machine.h"
#include "engine/services/container.h"

namespace cr {

// The application's state machine, over every bound IState.
class GameStateMachine : public StateMachine, public IInitializable {
public:
    void Initialize() override;
};

}  // namespace cr
