#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/handle.h"

namespace cr {

// What the steps of a script hand to each other. An object is held by handle, as scripts outlive scenes.
using ScriptValue = std::variant<Handle<Object>, std::string>;

// Finds the object that a step works on, at the moment when the step runs.
class IObjectProvider {
public:
    virtual ~IObjectProvider() = default;

    virtual std::optional<ScriptValue> TryProvide() = 0;
};

}  // namespace cr
