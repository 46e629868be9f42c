#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace cr {

inline constexpr int MaxMaterialSlots = 4;

// How a face looks before light and materials.
struct Finish {
    glm::vec4 Color{1};
    glm::vec4 Glow{0};  // takes the colour's place at night, as far as its alpha says
    uint8_t Slot = 0;
    bool IsUnlit = false;
    bool CastsShadow = true;
    bool IsHalo = false;
};

struct MeshCorner {
    glm::vec3 Position;
    float Brightness = 1;
};

// A flat convex polygon.
struct MeshFace {
    glm::vec3 Normal;
    glm::vec3 Center;
    float Radius;
    uint32_t FirstCorner;
    uint32_t CornerCount;
    Finish Look;
};

// The faces of a model, in main memory.
struct Mesh {
    std::vector<MeshCorner> Corners;
    std::vector<MeshFace> Faces;
    glm::vec3 Min{0};
    glm::vec3 Max{0};
    int SlotCount = 0;

    std::span<const MeshCorner> CornersOf(const MeshFace& face) const {
        return std::span(Corners).subspan(face.FirstCorner, face.CornerCount);
    }
};

}  // namespace cr
