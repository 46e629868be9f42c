#pragma once

#include "engine/tasks/task.h"

namespace cr {

// A service with start-up work. The work runs behind the loading screen, one service after another in binding order,
// so it may rely on every service bound before it.
class IInitializableBase {
public:
    virtual ~IInitializableBase() = default;
};

class IInitializableSync : public IInitializableBase {
public:
    virtual void Initialize() = 0;
};

class IInitializableAsync : public IInitializableBase {
public:
    virtual Task<> Initialize(ProgressSink progress) = 0;
};

}  // namespace cr
