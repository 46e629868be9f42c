#pragma once

#include <memory>

#include "engine/frame/engine.h"

namespace cr {

class Gpu;
class RenderTarget;

// Draws every active canvas. It takes one draw call, and two more for each raw image with a texture or mask of its own.
class CanvasRenderer : public EngineSystem {
public:
    CanvasRenderer();
    ~CanvasRenderer() override;

    // Draws over what the target holds, and leaves it bound. Always give the same GPU.
    void Draw(Gpu& gpu, const RenderTarget& screen);

private:
    struct Resources;

    void BuildMesh(Gpu& gpu);

    std::unique_ptr<Resources> _resources;
};

}  // namespace cr
