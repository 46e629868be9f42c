#pragma once

#include "engine/scene/component.h"

namespace cr {

class IInitializationManager;

// Stands in the boot scene, and runs the services' start-up work in its first frame.
class Bootstrap : public Component {
    REFLECTED(Bootstrap, Component)

private:
    void OnFirstFrame() override;

    Injected<IInitializationManager> _initializationManager;
};

}  // namespace cr
