/*
 * Hands the outline to the mesh renderers at or below its object, which read its colour and width
 * as they submit.
 */
#include "engine/render/model_outline.h"

#include "engine/render/mesh_renderer.h"

namespace cr {

DESCRIBE(ModelOutline) {
    FIELD(OutlineColor);
    FIELD(Width);
}

void ModelOutline::OnEnabled() {
    // Inactive renderers get it too, so they have it when they are switched on later.
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->_outline = this;
    }
}

}  // namespace cr
