#include "engine/render/drawing/draw_list.h"

#include <glm/glm.hpp>

namespace cr {

glm::mat4 ViewBox::WorldToClip() const {
    const glm::vec3 middle = Position + Forward * (Near + Far) / 2.0f;
    const auto row = [&](glm::vec3 axis, float half) { return glm::vec4(axis, -glm::dot(axis, middle)) / half; };
    return glm::transpose(
        glm::mat4(row(Right, HalfSize.x), row(Up, HalfSize.y), row(Forward, (Far - Near) / 2), glm::vec4(0, 0, 0, 1)));
}

float Sunlight::Night() const {
    const float brightness = glm::dot(Color, glm::vec3(0.3f, 0.6f, 0.1f));
    return 1 - glm::smoothstep(0.45f, 0.8f, brightness);
}

}  // namespace cr
