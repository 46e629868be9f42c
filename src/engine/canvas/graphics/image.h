#pragma once

#include "engine/canvas/graphic.h"

namespace cr {

class Material;
class Sprite;

enum class ImageType { Simple, Sliced, Tiled };
// The side that a partly filled image grows from; a radial fill starts at the top.
enum class FillMethod { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

// Draws a sprite over its rectangle, or plain colour when it has none.
class Image : public Graphic {
    REFLECTED(Image, Graphic)

public:
    ImageType Type = ImageType::Simple;
    // Keeps a simple image's proportions inside the rectangle.
    bool PreserveAspect = true;
    // Divides the size of tiles and of sliced borders.
    float PixelsPerUnitMultiplier = 1;
    // Moves the tiles, in shares of one. An image that is not tiled wraps around.
    Vec2 TextureOffset{0};
    FillMethod Fill = FillMethod::Left;
    // Its children show only inside its shape. It is not seen itself when its colour is clear.
    bool Mask = false;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    // Shown in place of the sprite until it is set to null.
    void SetOverrideSprite(const Sprite* sprite) { _overrideSprite = sprite; }
    const Sprite* ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    // From 0 to 1. A panel keeps its rounded end.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    // Null is the plain look. An image heeds the floats "Grey" and "Additive", from 0 to 1, and takes
    // the last two numbers of "TextureScaleOffset" as a further texture offset.
    const Material* GetMaterial() const { return _material; }
    void SetMaterial(const Material* material) { _material = material; }

    void Paint(CanvasPainter& painter) override;
    // Makes the painter keep what follows inside this image's shape.
    void ApplyMask(CanvasPainter& painter) const;

private:
    Rect ShownArea() const;
    Vec2 ShownOffset() const;
    void PaintShape(CanvasPainter& painter, const Rect& area) const;
    void PaintLinearFill(CanvasPainter& painter, Rect area) const;
    void PaintRadialFill(CanvasPainter& painter, const Rect& area) const;
    void PaintSliced(CanvasPainter& painter, const Sprite& sprite, const Rect& area) const;
    void PaintTiled(CanvasPainter& painter, const Sprite& sprite, const Rect& area, Vec2 tile) const;

    const Sprite* _sprite = nullptr;
    const Sprite* _overrideSprite = nullptr;
    const Material* _material = nullptr;
    float _fillAmount = 1;
};

}  // namespace cr
