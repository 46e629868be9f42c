#include "engine/window/frame_drawer.h"

#include "engine/animation/animation_system.h"
#include "engine/canvas/drawing/canvas_renderer.h"
#include "engine/gpu/gpu.h"
#include "engine/gpu/render_target.h"
#include "engine/render/world_renderer.h"

namespace cr {

FrameDrawer::FrameDrawer() = default;

FrameDrawer::~FrameDrawer() = default;

const RenderTarget& FrameDrawer::Draw() {
    Gpu& gpu = System<WorldRenderer>().GetGpu();
    const glm::ivec2 size(Engine::Current().Screen().Size());
    if (!_screen || _screen->Size() != size) {
        _screen = std::make_unique<RenderTarget>(gpu, size);
    }
    Draw(*_screen);
    return *_screen;
}

void FrameDrawer::Draw(const RenderTarget& target) {
    Gpu& gpu = System<WorldRenderer>().GetGpu();
    gpu.MakeCurrent();
    gpu.Stats = {};
    System<AnimationSystem>().ApplyPoses();
    System<WorldRenderer>().Draw(target);
    System<CanvasRenderer>().Draw(gpu, target);
}

void FrameDrawer::SaveScreenshot(const std::filesystem::path& path) {
    Draw().Read().SavePng(path);
}

}  // namespace cr
