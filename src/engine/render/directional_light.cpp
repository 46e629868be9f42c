/*
 * Keeps the renderer's list of lights to those enabled, in the order in which they were switched
 * on.
 */
#include "engine/render/directional_light.h"

#include "engine/render/world_renderer.h"

namespace cr {

DESCRIBE(DirectionalLight) {
    FIELD(Color);
}

void DirectionalLight::OnEnabled() {
    System<WorldRenderer>()._lights.emplace_back(this);
}

void DirectionalLight::OnDisabled() {
    std::erase(System<WorldRenderer>()._lights, Handle(this));
}

}  // namespace cr
