#pragma once

#include <functional>

#include "engine/content/json.h"

namespace cr {

// Whether "when" and the logical operators take a value as true: all but null, false, 0 and "".
bool IsTruthy(const Json& value);
// A value as it appears inside a text.
std::string AsPlainText(const Json& value);

// Evaluates a text of the form "=$width / 2". `lookUp` gives the value of a name such as "look.hat".
Json EvaluateExpression(const Json& source, const std::function<Json(std::string_view)>& lookUp);

}  // namespace cr
