#pragma once

#include "engine/tasks/task.h"

namespace cr {

// Covers the whole screen while one state gives way to the next. A newer fade supersedes an older one, whose task
// completes.
class ICurtain {
public:
    virtual ~ICurtain() = default;

    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;
    virtual void ShowImmediate() = 0;
    virtual void HideImmediate() = 0;
};

}  // namespace cr
