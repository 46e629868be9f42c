#pragma once

#include "app/states/state_machine.h"
#include "engine/services/container.h"

namespace cr {

// The application's state machine. It takes every bound state, in binding order, once all services are bound.
class GameStateMachine : public StateMachine, public IInitializable {
public:
    void Initialize() override;
};

}  // namespace cr
