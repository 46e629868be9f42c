#pragma once

#include "app/startup/i_initializable.h"
#include "engine/core/object.h"

namespace cr {

// Builds every cheat tab in the console, once, among the start-up tasks. A tab that fails stops the ones after it.
class CheatManager : public Object, public IInitializableSync {
public:
    void Initialize() override;
};

}  // namespace cr
