#pragma once

#include "engine/scene/component.h"

namespace cr {

class GameStateMachine;

// Stands in the boot scene, and starts the application's states in its first frame.
class Bootstrap : public Component {
    REFLECTED(Bootstrap, Component)

private:
    void OnFirstFrame() override;

    Injected<GameStateMachine> _gameStateMachine;
};

}  // namespace cr
