/*
 * Painting happens in memory: each stamp raises the alpha of a bitmap, and the next upload after
 * it sends the whole bitmap, however many stamps came between. The brush's pixels are kept until a
 * stamp comes with another brush, told apart by its address.
 */
#include "engine/canvas/graphics/paint_mask.h"

#include "engine/canvas/graphics/sprite.h"

namespace cr {
namespace {

constexpr int BrushDetail = 128;

uint8_t AlphaAt(const Bitmap& picture, Vec2 place) {
    // Places count from the bottom but rows from the top, hence the flip. At y = 0 it gives a row
    // one past the last, which the clamp brings back.
    const glm::ivec2 pixel = Vec2(place.x, 1 - place.y) * Vec2(picture.Size);
    return picture.At(Clamp(pixel.x, 0, picture.Size.x - 1), Clamp(pixel.y, 0, picture.Size.y - 1))[3];
}

}  // namespace

void PaintMask::Stamp(const Sprite& brush, const Rect& area) {
    if (_brush != &brush) {
        _brushPixels = brush.Rasterise(BrushDetail);
        _brush = &brush;
    }
    const Vec2 size = _pixels.Size;
    const Rect touched = area.Intersection({0, 0, 1, 1});
    const glm::ivec2 first = glm::round(touched.Min() * size);
    const glm::ivec2 end = glm::round(touched.Max() * size);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 place = (Vec2(x, y) + 0.5f) / size;
            uint8_t& coverage = _pixels.At(x, _pixels.Size.y - 1 - y)[3];
            // Covers a share of what is still bare, so strokes build up without passing 255: 128
            // over 128 gives 128 + 127 * 128 / 255 = 191.
            coverage += (255 - coverage) * AlphaAt(_brushPixels, (place - area.Min()) / area.Size()) / 255;
        }
    }
    _isUploaded = false;
}

const Texture& PaintMask::Upload(Gpu& gpu) {
    if (!_texture) {
        _texture.emplace(gpu, _pixels.Size);
    }
    if (!std::exchange(_isUploaded, true)) {
        _texture->Update({0, 0}, _pixels.Size, _pixels.Pixels.data());
    }
    return *_texture;
}

}  // namespace cr
