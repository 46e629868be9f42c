#pragma once

#include <optional>

#include "engine/gpu/gpu_mesh.h"
#include "engine/gpu/render_target.h"
#include "engine/gpu/shader.h"
#include "engine/render/drawing/frame_geometry.h"
#include "engine/render/drawing/tile_mask.h"

namespace cr {

// Draws a draw list on the GPU: the sun's shadow map, the opaque faces, then the translucent ones.
//
// One that keeps the still picture draws the opaque faces of what stands still into a picture of their own, only when
// they change, and every frame starts from a copy of it. Where the shadows of what moves may fall on it, the copy is
// darkened by what they take of the sun; then what moves and what is translucent is drawn as ever.
class WorldPainter {
public:
    explicit WorldPainter(Gpu& gpu, bool keepsStill = false);

    // Fills a Scene or Plain target with premultiplied colours; one that keeps the still picture, a Plain one of the
    // same size every time. Returns the triangles of the whole picture.
    int Paint(const DrawList& list, const RenderTarget& target);
    // The same in two halves: first the processor's share, which asks nothing of the GPU's work in flight and may
    // run while the GPU still draws the frame before, then the drawing, of the same list into a target of that size.
    void Prepare(const DrawList& list, glm::ivec2 targetSize);
    int PaintPrepared(const DrawList& list, const RenderTarget& target);

    // What stands still alone, as the last paint left it, whether it was drawn anew then, and where the picture that
    // the paint filled differs from it.
    const RenderTarget& StillPicture() const { return *_still; }
    bool IsStillNew() const { return _geometry.IsStillNew; }
    const std::vector<ScreenBox>& Changed() const { return _changed; }

private:
    void PaintShadowMap();
    void DrawCasters(const RenderTarget& map, const FrameGeometry::Casters& casters);
    void Prepare(const Shader& shader, const DrawList& list, const RenderTarget& shadowMap) const;
    void DrawOpaque(const GpuMesh& faces, size_t sunlit, size_t count, const DrawList& list, const RenderTarget& map,
                    const Shader& shadowed, const Shader& unshadowed);
    void PaintStill(const DrawList& list, const RenderTarget& target);
    void FindMovingShade(const DrawList& list, glm::ivec2 targetSize);
    void ShadeUnderMovingShadows(const DrawList& list, const RenderTarget& target);
    void MeasureStillDepths();
    float ShadowBias(const ViewBox& sun) const;
    const RenderTarget& ShadowMapInUse() const { return _isMovingShadowed ? _shadowMap : _stillShadows; }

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

    // What stands still, with what each pixel was lit with and where it lies.
    std::optional<RenderTarget> _still;
    std::optional<RenderTarget> _stillTiles;
    std::vector<glm::vec3> _measured;
    TileDepths _stillDepths;
    GpuMesh _stillFaces;
    std::vector<ScreenBox> _changed;
    Shader _keptShadowedShader;
    Shader _keptUnshadowedShader;
    Shader _movingShadeShader;
    Shader _measureShader;
    TileMask _shaded;
    bool _isShadeFound = false;  // whether the tiles under the shadows of what moves were found for this frame
    ScreenQuads _shadedQuads;
};

}  // namespace cr
