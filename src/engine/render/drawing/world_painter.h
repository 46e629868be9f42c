#pragma once

#include <optional>

#include "engine/gpu/gpu_mesh.h"
#include "engine/gpu/render_target.h"
#include "engine/gpu/shader.h"
#include "engine/render/drawing/frame_geometry.h"

namespace cr {

// Draws a draw list on the GPU: the sun's shadow map, the opaque faces, then the translucent ones.
class WorldPainter {
public:
    explicit WorldPainter(Gpu& gpu);

    // Fills a Scene target with premultiplied colours. Returns the triangles of the colour pass.
    int Paint(const DrawList& list, const RenderTarget& target);

private:
    void PaintShadowMap();
    void Prepare(const Shader& shader, const DrawList& list) const;

    Gpu& _gpu;
    FrameGeometry _geometry;
    Shader _casterShader;
    Shader _shadowedShader;
    Shader _unshadowedShader;
    Shader _translucentShader;
    GpuMesh _casters;
    GpuMesh _faces;
    RenderTarget _shadowMap;
    Texture _blank;
};

}  // namespace cr
