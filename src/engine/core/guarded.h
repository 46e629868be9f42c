#pragma once

#include <exception>

#include "engine/core/object.h"

namespace cr {

// Logs a failure with the object that it happened in, if there is one.
void LogFailure(const std::exception& error, const Object* context);

// Runs one item of a pass, so that its failure is logged and the pass goes on.
template <class Action>
void Guarded(const Object* context, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        LogFailure(error, context);
    }
}

}  // namespace cr
