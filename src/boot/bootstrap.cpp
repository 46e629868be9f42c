/*
 * Enters BootstrapState through the injected state machine when the first frame arrives.
 */
#include "boot/bootstrap.h"

#include "app/states/game_state_machine.h"
#include "boot/states/bootstrap_state.h"

namespace cr {

DESCRIBE(Bootstrap) {}

void Bootstrap::OnFirstFrame() {
    _gameStateMachine->Enter<BootstrapState>();
}

}  // namespace cr
