#pragma once

#include <vector>

#include "engine/content/json.h"
#include "engine/render/models/shape.h"

namespace cr {

// The shapes of an expanded model tree. Throws ContentError for an unknown key or an impossible value.
std::vector<Shape> ReadModel(const Json& tree);

}  // namespace cr
