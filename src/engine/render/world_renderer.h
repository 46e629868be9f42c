#pragma once

#include <memory>
#include <vector>

#include "engine/frame/engine.h"
#include "engine/render/drawing/tile_mask.h"

namespace cr {

class Camera;
class DirectionalLight;
class EdgeSmoother;
class Gpu;
class Material;
class RenderTarget;
class RenderTexture;
class Renderer;
class WorldPainter;
struct DrawList;

// Knows the game's cameras, lights and renderers, and draws what the cameras see. Until something is drawn it has no
// GPU.
class WorldRenderer : public EngineSystem {
public:
    WorldRenderer();
    ~WorldRenderer() override;

    // Quality. The scale is the share of the screen's width and height that the world is drawn at.
    bool ShadowsEnabled = true;
    float RenderScale = 1;
    // Where the processor draws, the picture of what stands still is kept while it and the view stay as they are; off,
    // every frame is drawn whole. Both give the same picture.
    bool KeepsStillPicture = true;

    // The game's GPU: the window's if one was given before the first draw, else an offscreen one.
    Gpu& GetGpu();
    void UseGpu(std::shared_ptr<Gpu> gpu) { _gpu = std::move(gpu); }

    // Draws every camera that has a texture, then fills the target from the main camera and leaves it bound.
    void Draw(const RenderTarget& screen);
    // Gathers what the main camera sees and works out the processor's share of drawing it into a screen of that size,
    // touching nothing that the GPU may still be drawing; the next Draw of that size draws it. Without it, Draw
    // gathers for itself.
    void Prepare(glm::ivec2 screenSize);
    // The triangles of the main camera's last colour pass.
    int TriangleCount() const { return _triangleCount; }
    // Draws any list, and returns the target that holds the texture's picture.
    const RenderTarget& Paint(const DrawList& list, RenderTexture& texture);

    // The asset materials/default, or one like it where the content has none.
    Material& DefaultMaterial();
    // All that a camera sees, as it would be drawn now.
    DrawList Gather(const Camera& camera) const;

private:
    friend class Camera;
    friend class DirectionalLight;
    friend class Renderer;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    int PaintSampled(const DrawList& list, RenderTexture& texture);
    void PaintOnProcessor(const DrawList& list, const RenderTarget& screen, glm::ivec2 size);
    WorldPainter& Painter();
    WorldPainter& ScreenPainter();

    // What the main camera saw at the last Prepare, for a screen of a size, drawn at another where the scale is less.
    struct Prepared;
    std::unique_ptr<Prepared> _prepared;

    std::vector<Handle<Renderer>> _renderers;
    std::vector<Handle<Camera>> _cameras;
    std::vector<Handle<DirectionalLight>> _lights;
    Material* _defaultMaterial = nullptr;
    std::unique_ptr<Material> _builtInMaterial;

    std::shared_ptr<Gpu> _gpu;
    std::unique_ptr<WorldPainter> _painter;
    std::unique_ptr<RenderTexture> _mainPicture;
    // Where the processor draws, the main camera's picture has one sample a pixel and is smoothed when copied. Its
    // painter keeps the picture of what stands still, which is kept smoothed too, so that only what changed on it is
    // smoothed again.
    std::unique_ptr<WorldPainter> _screenPainter;
    std::unique_ptr<RenderTarget> _plainPicture;
    std::unique_ptr<RenderTarget> _smoothedStill;
    std::unique_ptr<EdgeSmoother> _smoother;
    TileMask _changed;
    int _triangleCount = 0;
};

}  // namespace cr
