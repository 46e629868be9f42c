#pragma once

#include "engine/gpu/gpu_mesh.h"
#include "engine/gpu/render_target.h"
#include "engine/gpu/shader.h"
#include "engine/render/drawing/tile_mask.h"

namespace cr {

// Smooths the stair steps along the edges of a finished picture while it is copied, for drivers on which drawing
// several samples a pixel costs several times as much. Only where the brightness changes sharply does a pixel take
// in its neighbours along the edge; flat colour and soft shadows pass through as they are.
class EdgeSmoother {
public:
    explicit EdgeSmoother(Gpu& gpu);

    // Fills the whole of the bound target with the picture, stretched to its size.
    void Copy(const Texture& picture);
    // Only within rectangles, in one draw.
    void Copy(const Texture& picture, std::span<const ScreenBox> rectangles);

    // How far from a pixel that it smooths it reads, in pixels of the picture.
    static constexpr float Reach = 6;

private:
    void Prepare(const Texture& picture);

    Shader _shader;
    GpuMesh _screen;
    ScreenQuads _patches;
};

}  // namespace cr
