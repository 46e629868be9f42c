#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/gpu/bitmap.h"
#include "engine/gpu/texture.h"

namespace cr {

class Sprite;

// Says how much of a picture shows at each place: nothing at first, then whatever a brush has touched.
// Places run from (0, 0) at the bottom left to (1, 1). Painting needs no GPU.
class PaintMask {
public:
    explicit PaintMask(glm::ivec2 size) : _pixels(glm::max(size, 1)) {}

    // At 1 only what is painted shows, at 0 everything.
    float Influence = 1;

    // Adds the brush's opacity, stretched over the area.
    void Stamp(const Sprite& brush, const Rect& area);

    // The coverage as alpha, top row first.
    const Texture& Upload(Gpu& gpu);

private:
    Bitmap _pixels;
    const Sprite* _brush = nullptr;
    Bitmap _brushPixels;
    std::optional<Texture> _texture;
    bool _isUploaded = false;
};

}  // namespace cr
