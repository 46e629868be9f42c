#pragma once

#include "engine/gpu/gpu_mesh.h"
#include "engine/gpu/render_target.h"
#include "engine/gpu/shader.h"

namespace cr {

// Smooths the stair steps along the edges of a finished picture while it is copied, for drivers on which drawing
// several samples a pixel costs several times as much. Only where the brightness changes sharply does a pixel take
// in its neighbours along the edge; flat colour and soft shadows pass through as they are.
class EdgeSmoother {
public:
    explicit EdgeSmoother(Gpu& gpu);

    // Fills the whole of the bound target with the picture, stretched to its size.
    void Copy(const Texture& picture);

private:
    Shader _shader;
    GpuMesh _screen;
};

}  // namespace cr
