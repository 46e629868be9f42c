#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/models/mesh.h"

namespace cr {

enum class ShapeKind { Box, Wedge, Gable, Cylinder, Cone, Sphere, Dome, Prism, Tile, Disc, Halo, Panel, Lettering };

// One piece of a model, as docs/models.md describes it.
struct Shape {
    ShapeKind Kind = ShapeKind::Box;
    glm::mat4 Placement{1};
    glm::vec3 Size{1};
    Finish Look;

    int Sides = 8;
    glm::vec2 Taper{1};
    glm::vec2 Lean{0};
    float Bevel = 0;
    float Shade = 0.14f;
    std::optional<glm::vec4> TopColor;

    std::vector<glm::vec2> Outline;  // of a prism
    std::string Letters;
};

}  // namespace cr
