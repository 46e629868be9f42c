#pragma once

#include <glm/vec4.hpp>

#include "engine/gpu/bitmap.h"
#include "engine/gpu/texture.h"

namespace cr {

enum class TargetKind {
    Color,      // a texture and nothing else
    Scene,      // with a depth buffer and smooth edges; it has no texture, so copy it into a Color target
    ShadowMap,  // a depth texture only
    Plain,      // a texture and a depth buffer, without smooth edges
    Layered,    // a Plain target with a second picture of four integers a pixel, the shader's output at location 1
    Numbers,    // a texture of four integers a pixel, for what a shader works out for the processor
};

// Something to draw into. Its texture has the bottom row of the picture at v = 0.
class RenderTarget {
public:
    RenderTarget(Gpu& gpu, glm::ivec2 size, TargetKind kind = TargetKind::Color);
    // The window's own picture, at its present size. It has no texture and cannot be read.
    static RenderTarget Window(Gpu& gpu);

    // Directs the draws that follow to the whole of this target.
    void Bind() const;
    // Binds it, fills it with a colour and empties the depth; resets the draw state.
    void Clear(glm::vec4 color) const;

    // Stretches the picture over another target; one of a Scene target must have the same size. Both reset the
    // draw state and leave the destination bound.
    void CopyTo(const RenderTarget& destination) const;
    void CopyToWindow() const;
    // The colour and depth of a Plain or Layered target into a Plain one of the same size; leaves the destination
    // bound.
    void CopyWithDepthTo(const RenderTarget& destination) const;
    // The depth of a ShadowMap or Plain target into another of the same kind and size; leaves the destination bound.
    void CopyDepthTo(const RenderTarget& destination) const;
    // The picture of a Color target.
    Bitmap Read() const;
    // The picture of a Numbers target, by rows from the bottom.
    std::vector<glm::uvec4> ReadNumbers() const;

    const Texture& Picture() const { return *_texture; }
    // The second picture of a Layered target; it is emptied to 0 with the first.
    const Texture& Layer() const { return _layer.value(); }
    glm::ivec2 Size() const { return _size; }

private:
    RenderTarget(GpuName framebuffer, glm::ivec2 size) : _framebuffer(std::move(framebuffer)), _size(size) {}
    GpuName AttachBuffer(unsigned format, unsigned attachment, int samples) const;
    void Blit(unsigned framebuffer, glm::ivec2 size) const;

    GpuName _framebuffer;
    glm::ivec2 _size;
    std::optional<Texture> _texture;
    std::optional<Texture> _layer;
    GpuName _sampledColor;
    GpuName _sampledDepth;
};

}  // namespace cr
