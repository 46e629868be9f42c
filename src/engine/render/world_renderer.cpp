/*
 * Gathers draw lists from the enabled renderers and paints them for each camera. Draw first serves
 * the cameras with a texture, then takes the list that Prepare left, or calls Prepare itself, and
 * paints the main view. A software GPU goes through PaintOnProcessor, which can reuse a kept
 * picture; others paint into a sampled target that is copied to the screen. The GPU, painters and
 * targets are made on first use, and the targets for the main view are remade when their size
 * changes.
 */
#include "engine/render/world_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/drawing/edge_smoother.h"
#include "engine/render/drawing/world_painter.h"
#include "engine/render/photo_stage.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace cr {
namespace {

constexpr Vec4 ScreenWithoutWorld{0.09f, 0.10f, 0.17f, 1};
constexpr int SmoothedTile = 4;  // what changed is smoothed again in squares of so many pixels

}  // namespace

struct WorldRenderer::Prepared {
    glm::ivec2 ScreenSize;
    glm::ivec2 Size;
    bool KeepsStill;
    DrawList List;
};

WorldRenderer::WorldRenderer() = default;
WorldRenderer::~WorldRenderer() = default;

Gpu& WorldRenderer::GetGpu() {
    if (!_gpu) {
        _gpu = Gpu::CreateOffscreen();
    }
    // Done on each call, so code that fetches the GPU here can use it at once.
    _gpu->MakeCurrent();
    return *_gpu;
}

void WorldRenderer::Prepare(glm::ivec2 screenSize) {
    _prepared.reset();
    const Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    Gpu& gpu = GetGpu();
    // The size is cut to whole pixels and kept to at least 1: a 1281 x 721 screen at a scale of
    // 0.5 is drawn at 640 x 360. KeepsStill is recorded so that Draw can tell whether the mode has
    // changed since.
    auto prepared = std::make_unique<Prepared>(Prepared{
        .ScreenSize = screenSize,
        .Size = glm::max(glm::ivec2(Vec2(screenSize) * Clamp01(RenderScale)), 1),
        .KeepsStill = gpu.IsSoftware() && KeepsStillPicture,
        .List = Gather(*camera),
    });
    prepared->List.Background.a = 1;
    if (prepared->KeepsStill) {
        // The list is already in its final place: moving the unique_ptr later does not change its
        // address.
        ScreenPainter().Prepare(prepared->List, prepared->Size);
    }
    _prepared = std::move(prepared);
}

void WorldRenderer::Draw(const RenderTarget& screen) {
    // These go through Painter(), not ScreenPainter(), so they leave alone what the latter has
    // prepared for the main view.
    for (const Handle<Camera>& camera : _cameras) {
        if (camera->TargetTexture) {
            Paint(Gather(*camera), *camera->TargetTexture);
        }
    }
    if (!Camera::Main()) {
        _prepared.reset();
        _triangleCount = 0;
        screen.Clear(ScreenWithoutWorld);
        return;
    }
    Gpu& gpu = GetGpu();
    // A list for another screen size, or for the other way of keeping still pictures, is gathered
    // again. Prepare then surely fills _prepared, as a main camera was found above.
    const bool isPrepared = _prepared && _prepared->ScreenSize == screen.Size() &&
                            _prepared->KeepsStill == (gpu.IsSoftware() && KeepsStillPicture);
    if (!isPrepared) {
        Prepare(screen.Size());
    }
    // Taking it out makes each prepared list serve one Draw; without a new Prepare, the next one
    // gathers afresh.
    const std::unique_ptr<Prepared> prepared = std::move(_prepared);
    const DrawList& list = prepared->List;
    const glm::ivec2 size = prepared->Size;
    if (gpu.IsSoftware()) {
        PaintOnProcessor(list, screen, size);
        return;
    }
    if (!_mainPicture || _mainPicture->Size() != size) {
        _mainPicture = std::make_unique<RenderTexture>(size.x, size.y);
    }
    _triangleCount = PaintSampled(list, *_mainPicture);
    // At equal sizes one copy is enough. Otherwise the samples are resolved at the picture's own
    // size first, and the second copy changes the size.
    if (size == screen.Size()) {
        _mainPicture->_sampled->CopyTo(screen);
    } else {
        _mainPicture->Resolve(*_gpu).CopyTo(screen);
    }
}

// On the processor every sample of a pixel costs as much as the pixel: one a pixel, smoothed on the way out. What
// stands still is drawn and smoothed once, while it and the view stay as they are. Where it is kept, the list was
// prepared for the screen's painter.
void WorldRenderer::PaintOnProcessor(const DrawList& list, const RenderTarget& screen, glm::ivec2 size) {
    Gpu& gpu = GetGpu();
    // Fetched before the branch because this call also makes _smoother, which both ways need.
    WorldPainter& screenPainter = ScreenPainter();
    if (!_plainPicture || _plainPicture->Size() != size) {
        _plainPicture = std::make_unique<RenderTarget>(gpu, size, TargetKind::Plain);
    }
    if (!KeepsStillPicture) {
        _triangleCount = Painter().Paint(list, *_plainPicture);
        screen.Bind();
        gpu.Apply({});
        _smoother->Copy(_plainPicture->Picture());
        return;
    }
    _triangleCount = screenPainter.PaintPrepared(list, *_plainPicture);
    const bool isResized = !_smoothedStill || _smoothedStill->Size() != screen.Size();
    if (isResized) {
        _smoothedStill = std::make_unique<RenderTarget>(gpu, screen.Size());
    }
    // The smoothed still picture is redone only when its target is new or the painter has a new
    // still picture; other frames reuse it.
    if (isResized || screenPainter.IsStillNew()) {
        _smoothedStill->Bind();
        gpu.Apply({});
        _smoother->Copy(screenPainter.StillPicture().Picture());
    }
    _smoothedStill->CopyTo(screen);
    gpu.Apply({});
    _changed.Reset(size, SmoothedTile);
    // Smoothing also alters pixels next to a change, so each box grows by the smoother's reach.
    // The factor 2 / size turns pixels into units of a picture 2 wide: one pixel of 640 is
    // 0.003125.
    const glm::vec2 reach = EdgeSmoother::Reach * 2.0f / glm::vec2(size);
    for (const ScreenBox& box : screenPainter.Changed()) {
        _changed.Cover(box.Grown(reach).Seen());
    }
    _smoother->Copy(_plainPicture->Picture(), _changed.Rectangles());
}

const RenderTarget& WorldRenderer::Paint(const DrawList& list, RenderTexture& texture) {
    PaintSampled(list, texture);
    return texture.Resolve(*_gpu);
}

int WorldRenderer::PaintSampled(const DrawList& list, RenderTexture& texture) {
    // This must come first: Painter() makes sure that _gpu exists before it is dereferenced below,
    // and Paint relies on that too.
    WorldPainter& painter = Painter();
    if (!texture._sampled) {
        texture._sampled.emplace(*_gpu, texture.Size(), TargetKind::Scene);
    }
    return painter.Paint(list, *texture._sampled);
}

WorldPainter& WorldRenderer::ScreenPainter() {
    Gpu& gpu = GetGpu();
    if (!_screenPainter) {
        _screenPainter = std::make_unique<WorldPainter>(gpu, true);
        _smoother = std::make_unique<EdgeSmoother>(gpu);
    }
    return *_screenPainter;
}

WorldPainter& WorldRenderer::Painter() {
    Gpu& gpu = GetGpu();
    if (!_painter) {
        _painter = std::make_unique<WorldPainter>(gpu);
    }
    return *_painter;
}

DrawList WorldRenderer::Gather(const Camera& camera) const {
    DrawList list{.View = camera.View(), .Background = camera.Background.ToVec4()};
    const PhotoStage* stage = camera.GetComponentInParent<PhotoStage>();
    // A stage brings its own light. In the world the last entry of _lights wins, and without any
    // the list keeps its default sun. CastsShadows is set afterwards because these assignments
    // replace the whole sun.
    if (stage) {
        list.Sun = Sunlight::Studio(list.View);
    } else if (!_lights.empty()) {
        list.Sun = {_lights.back()->GetTransform().Forward(), _lights.back()->Color.ToVec4()};
    }
    list.Sun.CastsShadows = ShadowsEnabled && !stage;
    list.Meshes.reserve(_renderers.size());
    for (const Handle<Renderer>& renderer : _renderers) {
        // For a camera in the world both sides are null, so one test keeps stages out of the world
        // and the world out of stages.
        if (renderer->Stage() == stage) {
            renderer->Submit(list);
        }
    }
    return list;
}

Material& WorldRenderer::DefaultMaterial() {
    if (!_defaultMaterial) {
        _defaultMaterial = GameContent().Find<Material>("materials/default");
    }
    // The built-in material is owned here, while _defaultMaterial only points to it or to the
    // asset. Either way the choice is made once.
    if (!_defaultMaterial) {
        _builtInMaterial = std::make_unique<Material>();
        _builtInMaterial->SetColor("_Color", Color::White());
        _defaultMaterial = _builtInMaterial.get();
    }
    return *_defaultMaterial;
}

void WorldRenderer::Add(Renderer& renderer) {
    renderer._listIndex = _renderers.size();
    _renderers.emplace_back(renderer);
}

void WorldRenderer::Remove(Renderer& renderer) {
    // Fills the gap with the last entry, so nothing else has to move: removing A from A, B, C
    // leaves C, B, with C's index now 0. The renderer must be in the list, and the order of the
    // list is not kept. Removing the last entry just writes it onto itself before the pop.
    _renderers.back()->_listIndex = renderer._listIndex;
    _renderers[renderer._listIndex] = _renderers.back();
    _renderers.pop_back();
}

}  // namespace cr
