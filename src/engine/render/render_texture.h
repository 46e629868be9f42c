#pragma once

#include <algorithm>
#include <optional>

#include "engine/gpu/render_target.h"

namespace cr {

// A picture that a camera draws into and a raw image shows. It takes no graphics memory until it is drawn.
class RenderTexture {
public:
    RenderTexture(int width, int height) : _size(std::max(width, 1), std::max(height, 1)) {}

    glm::ivec2 Size() const { return _size; }
    // Premultiplied, with the bottom row at v = 0. Null until a camera has drawn it.
    const Texture* Picture() const { return _resolved ? &_resolved->Picture() : nullptr; }

private:
    friend class WorldRenderer;

    const RenderTarget& Resolve(Gpu& gpu) {
        if (!_resolved) {
            _resolved.emplace(gpu, _size);
        }
        _sampled->CopyTo(*_resolved);
        return *_resolved;
    }

    glm::ivec2 _size;
    std::optional<RenderTarget> _sampled;
    std::optional<RenderTarget> _resolved;
};

}  // namespace cr
