/*
 * Draws a frame in two parts: Prepare poses the animations and readies the renderers, then Draw
 * issues the world and the canvases over it. _isPrepared links the two, so one Prepare serves one
 * Draw.
 */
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
    // The target is reused until the screen's size changes. Replacing it ends any reference that
    // an earlier Draw returned.
    if (!_screen || _screen->Size() != size) {
        _screen = std::make_unique<RenderTarget>(gpu, size);
    }
    Draw(*_screen);
    return *_screen;
}

void FrameDrawer::Prepare() {
    Gpu& gpu = System<WorldRenderer>().GetGpu();
    // The frame's statistics count what its preparation drew too, such as a picture that the interface shows first.
    gpu.Stats = {};
    System<AnimationSystem>().ApplyPoses();
    System<WorldRenderer>().Prepare(glm::ivec2(Engine::Current().Screen().Size()));
    System<CanvasRenderer>().Prepare(gpu);
    _isPrepared = true;
}

void FrameDrawer::Draw(const RenderTarget& target) {
    if (!std::exchange(_isPrepared, false)) {
        Prepare();
        // Prepare has just set the flag for a later Draw, but this one uses the preparation up.
        // Left set, it would make the next Draw show old poses.
        _isPrepared = false;
    }
    Gpu& gpu = System<WorldRenderer>().GetGpu();
    gpu.MakeCurrent();
    System<WorldRenderer>().Draw(target);
    System<CanvasRenderer>().Draw(gpu, target);
}

void FrameDrawer::Flush() {
    System<WorldRenderer>().GetGpu().Flush();
}

void FrameDrawer::SaveScreenshot(const std::filesystem::path& path) {
    Draw().Read().SavePng(path);
}

}  // namespace cr
