/*
 * Fills the machine from the service container; AddState rejects a second state of one class.
 */
#include "app/states/game_state_machine.h"

#include "engine/frame/engine.h"

namespace cr {

void GameStateMachine::Initialize() {
    for (IState* state : Engine::Current().Services().All<IState>()) {
        AddState(*state);
    }
}

}  // namespace cr
