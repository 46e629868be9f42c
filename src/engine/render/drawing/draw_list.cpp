/*
 * Works out the axes and matrices of an orthographic view, and the direction and dimness of the
 * sun.
 */
#include "engine/render/drawing/draw_list.h"

#include <glm/glm.hpp>

namespace cr {

ViewBox ViewBox::Facing(glm::quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {.Right = axes[0], .Up = axes[1], .Forward = axes[2]};
}

glm::vec3 ViewBox::ToLocal(glm::vec3 point) const {
    // A vector times a matrix is its dot product with each column, here each axis.
    return (point - Position) * glm::mat3(Right, Up, Forward);
}

glm::mat4 ViewBox::WorldToClip() const {
    const glm::vec3 middle = Position + Forward * (Near + Far) / 2.0f;
    // Sends the middle of the box to 0 and its faces to -1 and 1: with Near 0 and Far 10, a point
    // 10 ahead gets (10 - 5) / 5 = 1.
    const auto row = [&](glm::vec3 axis, float half) { return glm::vec4(axis, -glm::dot(axis, middle)) / half; };
    return glm::transpose(
        glm::mat4(row(Right, HalfSize.x), row(Up, HalfSize.y), row(Forward, (Far - Near) / 2), glm::vec4(0, 0, 0, 1)));
}

Sunlight Sunlight::Studio(const ViewBox& eye) {
    // Horizontal, so the light keeps its slope however steeply the eye looks down.
    const glm::vec3 level = glm::cross(eye.Right, glm::vec3(0, 1, 0));
    return {.Direction = glm::normalize(level * 0.55f - eye.Right * 0.5f - glm::vec3(0, 0.65f, 0))};
}

float Sunlight::Night() const {
    const float brightness = glm::dot(Color, glm::vec3(0.3f, 0.6f, 0.1f));
    // A brightness up to 0.45 is full night, 0.8 or more full day, and 0.625 gives 0.5.
    return 1 - glm::smoothstep(0.45f, 0.8f, brightness);
}

}  // namespace cr
