#pragma once

#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/canvas/graphics/paint_mask.h"

namespace cr {

class Material;
class RenderTexture;
class Sprite;

// Stretches a camera's picture or a sprite over its rectangle, and can show only what has been painted on a mask.
class RawImage : public Graphic {
    REFLECTED(RawImage, Graphic)

public:
    // The camera's picture holds over the sprite. With neither, nothing is drawn.
    void SetTexture(std::shared_ptr<RenderTexture> texture) { _texture = std::move(texture); }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    // As for an Image.
    void SetMaterial(const Material* material) { _material = material; }

    // Hides the picture behind a new, unpainted mask of so many pixels.
    PaintMask& CreateMask(glm::ivec2 size) { return _mask.emplace(size); }
    PaintMask* Mask() { return _mask ? &*_mask : nullptr; }
    void ReleaseMask() { _mask.reset(); }

    void Paint(CanvasPainter& painter) override;

private:
    std::shared_ptr<RenderTexture> _texture;
    const Sprite* _sprite = nullptr;
    const Material* _material = nullptr;
    std::optional<PaintMask> _mask;
};

}  // namespace cr
