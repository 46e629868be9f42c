/*
 * Draws one picture over the component's rectangle, with the material and the mask set on the
 * painter around that call. The mask is uploaded here, so new stamps reach the GPU only when the
 * rectangle can show.
 */
#include "engine/canvas/graphics/raw_image.h"

#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace cr {

DESCRIBE(RawImage) {
    FIELD(_sprite);
    FIELD(_material);
}

void RawImage::Paint(CanvasPainter& painter) {
    const Rect area = GetRectTransform().LocalRect();
    if (!painter.CanShow(area)) {
        return;
    }
    // Kept to be put back at the end, so that this material and mask do not reach what is painted
    // next.
    const CanvasPainter::Scope outer = painter.Inherited;
    painter.SetMaterial(_material);
    if (_mask) {
        painter.MaskTo(area, _mask->Upload(painter.GetGpu()), _mask->Influence);
    }
    if (const Texture* picture = _texture ? _texture->Picture() : nullptr) {
        painter.PaintTexture(*picture, area, TintedColor());
    } else if (_sprite) {
        painter.PaintSprite(*_sprite, area, TintedColor());
    }
    painter.Inherited = outer;
}

}  // namespace cr
