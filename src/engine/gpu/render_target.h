#pragma once

#include <glm/vec4.hpp>

#include "engine/gpu/bitmap.h"
#include "engine/gpu/texture.h"

namespace cr {

enum class TargetKind {
    Color,      // a texture and nothing else
    Scene,      // with a depth buffer and smooth edges; it has no texture, so copy it into a Color target
    ShadowMap,  // a depth texture only
};

// Something to draw into. Its texture has the bottom row of the picture at v = 0.
class RenderTarget {
public:
    RenderTarget(Gpu& gpu, glm::ivec2 size, TargetKind kind = TargetKind::Color);

    // Directs the draws that follow to the whole of this target.
    void Bind() const;
    // Binds it, fills it with a colour and empties the depth; resets the draw state.
    void Clear(glm::vec4 color) const;

    // Stretches the picture over another target; one of a Scene target must have the same size. Both reset the
    // draw state and leave the destination bound.
    void CopyTo(const RenderTarget& destination) const;
    void CopyToWindow() const;
    // The picture of a Color target.
    Bitmap Read() const;

    const Texture& Picture() const { return *_texture; }
    glm::ivec2 Size() const { return _size; }

private:
    GpuName AttachSampledBuffer(unsigned format, unsigned attachment) const;
    void Blit(unsigned framebuffer, glm::ivec2 size) const;

    GpuName _framebuffer;
    glm::ivec2 _size;
    std::optional<Texture> _texture;
    GpuName _sampledColor;
    GpuName _sampledDepth;
};

}  // namespace cr
