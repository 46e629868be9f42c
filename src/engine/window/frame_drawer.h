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

    // The picture lasts until the next call. The GPU's statistics are those of this frame.
    const RenderTarget& Draw();
    // Into a target of the screen's size, such as the window itself.
    void Draw(const RenderTarget& target);
    void SaveScreenshot(const std::filesystem::path& path);

private:
    std::unique_ptr<RenderTarget> _screen;
};

}  // namespace cr
