#pragma once

#include <optional>

#include "engine/gpu/bitmap.h"
#include "engine/render/models/model_ref.h"
#include "engine/scene/scene_object.h"

namespace cr {

// How to photograph a model or a template, for a portrait or an icon.
struct ModelPicture {
    RECORD(ModelPicture)

    ModelRef Model;
    Handle<SceneObject> Template;  // "@people/heroes/rosa"; what is switched off in it stays out

    // The way the camera looks: a yaw of 45 shows a building as the city does, one of 200 a person's face.
    float Yaw = 45;
    float Pitch = 30;
    // The point in the middle, and half the height shown. What is left out is chosen to fit the whole subject.
    std::optional<Vec3> Focus;
    std::optional<float> Zoom;

    // Premultiplied, on a clear ground. It needs the GPU, and leaves another target bound.
    Bitmap Render(glm::ivec2 size) const;
};

}  // namespace cr
