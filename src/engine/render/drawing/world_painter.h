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

    // Fills a Scene or Plain target with premultiplied colours. Returns the triangles of the colour pass.
    int Paint(const DrawList& list, const RenderTarget& target);

private:
    void PaintShadowMap();
    void DrawCasters(const RenderTarget& map, const FrameGeometry::Casters& casters);
    void Prepare(const Shader& shader, const DrawList& list) const;

    Gpu& _gpu;
    FrameGeometry _geometry;
    Shader _casterShader;
    Shader _shadowedShader;
    Shader _unshadowedShader;
    Shader _translucentShader;
    GpuMesh _casters;
    GpuMesh _faces;
    // The depth of what stood still, and a copy with what moves drawn over it.
    RenderTarget _stillShadows;
    RenderTarget _shadowMap;
    std::optional<ViewBox> _keptSunView;
    FrameGeometry::Casters _keptCasters;
    bool _isMovingShadowed = false;
    Texture _blank;
};

}  // namespace cr
