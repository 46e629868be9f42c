#pragma once

#include <filesystem>
#include <memory>

#include "engine/frame/engine.h"

namespace cr {

class RenderTarget;

// Draws the present state of the game at the screen's size: the world, and the canvases over it.
class FrameDrawer : public EngineSystem {
public:
    FrameDrawer();
    ~FrameDrawer() override;

    // The picture lasts until the next call. The GPU's statistics are those of this frame, from its preparation on.
    const RenderTarget& Draw();
    // Into a target of the screen's size, such as the window itself.
    void Draw(const RenderTarget& target);
    // The processor's share of the next Draw, done beforehand: the poses, what the cameras see, the faces and the
    // interface's triangles. It asks nothing of the GPU's work in flight, so it may run while the GPU still draws the
    // frame before. Draw does it itself for a frame that was not prepared.
    void Prepare();
    // Hands the GPU all that it was given to draw, and returns at once.
    void Flush();
    void SaveScreenshot(const std::filesystem::path& path);

private:
    std::unique_ptr<RenderTarget> _screen;
    bool _isPrepared = false;
};

}  // namespace cr
