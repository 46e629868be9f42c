#pragma once

#include <span>

#include "engine/render/models/mesh.h"
#include "engine/render/models/shape.h"

namespace cr {

// Merges shapes into one mesh, leaving out the faces that are buried in one of its boxes.
Mesh BuildMesh(std::span<const Shape> shapes);

}  // namespace cr
