/*
 * Declares the renderer that holds a model and submits it, along with the outline it has been
 * given.
 */
#pragma once

#include "engine/render/models/model_ref.h"
#include "engine/render/renderer.h"

namespace cr {

class ModelOutline;

// Shows a model at its object.
class MeshRenderer : public Renderer {
    REFLECTED(MeshRenderer, Renderer)

public:
    ModelRef Model;
    bool CastsShadows = true;

    Bounds WorldBounds() const;
    void Submit(DrawList& list) const override;

private:
    friend class ModelOutline;

    // Set by ModelOutline, which does not take it back, so Submit checks that it is still active.
    Handle<const ModelOutline> _outline;
};

}  // namespace cr
