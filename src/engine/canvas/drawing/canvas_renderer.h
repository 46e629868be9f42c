#pragma once

#include <memory>

#include "engine/frame/engine.h"

namespace cr {

class Gpu;
class RenderTarget;

// Draws every active canvas, in a few runs of triangles that each take a shader doing only what its run needs, and
// more for each raw image with a texture or mask of its own.
class CanvasRenderer : public EngineSystem {
public:
    CanvasRenderer();
    ~CanvasRenderer() override;

    // Draws over what the target holds, and leaves it bound. Always give the same GPU.
    void Draw(Gpu& gpu, const RenderTarget& screen);
    // Lays out the triangles of the canvases as they are now, for the next Draw, which otherwise does it itself.
    void Prepare(Gpu& gpu);
    // Off, everything is drawn in order by the one shader that does it all: the same picture, at a higher cost.
    void SetSpecialised(bool specialised) { _specialised = specialised; }

private:
    struct Resources;

    void BuildMesh(Gpu& gpu);

    std::unique_ptr<Resources> _resources;
    bool _isPrepared = false;
    bool _specialised = true;
};

}  // namespace cr
