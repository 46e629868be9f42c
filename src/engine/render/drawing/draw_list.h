#pragma once

#include <array>
#include <limits>
#include <vector>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/models/mesh.h"

namespace cr {

class Texture;

// The box that an orthographic eye sees. The three directions are of unit length and at right angles.
struct ViewBox {
    glm::vec3 Position{0};
    glm::vec3 Right{1, 0, 0};
    glm::vec3 Up{0, 1, 0};
    glm::vec3 Forward{0, 0, 1};
    glm::vec2 HalfSize{1};
    float Near = 0;
    float Far = 1;

    bool operator==(const ViewBox&) const = default;

    static ViewBox Facing(glm::quat rotation);

    // Metres to the right of, above and in front of the eye.
    glm::vec3 ToLocal(glm::vec3 point) const;
    // Maps the box onto -1 to 1 in each axis.
    glm::mat4 WorldToClip() const;
};

// A rectangle of what an eye sees, from -1 to 1 across and up the picture. A new one holds nothing.
struct ScreenBox {
    glm::vec2 Min{std::numeric_limits<float>::max()};
    glm::vec2 Max{-std::numeric_limits<float>::max()};

    void Add(glm::vec2 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    void Add(const ScreenBox& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }
    ScreenBox Grown(glm::vec2 margin) const { return {Min - margin, Max + margin}; }
    bool IsEmpty() const { return Min.x >= Max.x || Min.y >= Max.y; }
    // Within the picture.
    ScreenBox Seen() const { return {glm::max(Min, glm::vec2(-1)), glm::min(Max, glm::vec2(1))}; }
};

struct Sunlight {
    glm::vec3 Direction{-0.35f, -0.74f, 0.57f};
    glm::vec3 Color{1, 0.96f, 0.88f};
    bool CastsShadows = true;

    // From above the right shoulder of an eye, for portraits and stages.
    static Sunlight Studio(const ViewBox& eye);

    // 0 by day to 1 by night: the dimmer the sun, the darker the sky and the brighter the windows.
    float Night() const;
};

struct SlotTint {
    glm::vec4 Color{1};
    glm::vec3 Flash{0};

    bool operator==(const SlotTint&) const = default;
};

struct MeshDraw {
    const Mesh* Geometry = nullptr;
    const void* Source = nullptr;  // what submitted it, the same from frame to frame; none for a picture drawn once
    glm::mat4 LocalToWorld{1};
    std::array<SlotTint, MaxMaterialSlots> Slots{};
    bool CastsShadows = true;
    glm::vec4 OutlineColor{0};
    float OutlineWidth = 0;
};

// An unlit picture: a sprite or a particle.
struct QuadDraw {
    glm::vec3 Center;
    glm::vec3 HalfRight;
    glm::vec3 HalfUp;
    glm::vec4 Color;
    const Texture* Picture = nullptr;  // premultiplied, top row first; none draws a soft dot
    bool IsAdditive = false;
};

// All that one picture of the world is made from.
struct DrawList {
    ViewBox View;
    Sunlight Sun;
    glm::vec4 Background{0};
    std::vector<MeshDraw> Meshes;
    std::vector<QuadDraw> Quads;
};

}  // namespace cr
