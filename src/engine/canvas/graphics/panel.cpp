/*
 * Paints a plate as a stack of boxes from back to front: shadow, lip, face, gloss and border. The
 * face is always painted, the others only when their own settings are above zero. The tint
 * multiplies the fill and the border, but reaches the shadow and the gloss only through its alpha.
 */
#include "engine/canvas/graphics/panel.h"

#include "engine/canvas/drawing/canvas_painter.h"

namespace cr {
namespace {

constexpr float LipShade = 0.42f;
constexpr float GlossInset = 9;

// Scaling a colour scales its alpha too, so the old alpha is put back.
Color Shaded(Color color, float shade) {
    return (color * (1 - shade)).WithAlpha(color.a);
}

Rect WithoutBottom(const Rect& area, float height) {
    return {area.x, area.y + height, area.width, area.height - height};
}

}  // namespace

DESCRIBE(Panel) {
    FIELD(Radius);
    FIELD(Fill);
    FIELD(FillBottom);
    FIELD(Shade);
    FIELD(Blur);
    FIELD(Border);
    FIELD(BorderColor);
    FIELD(Lip);
    FIELD(Gloss);
    FIELD(Shadow);
    FIELD(ShadowDrop);
    FIELD(ShadowColor);
}

void Panel::Paint(CanvasPainter& painter, const Rect& area, Color tint) const {
    const float radius = std::min({Radius, area.width / 2, area.height / 2});
    const Color top = Fill * tint;
    const Color bottom = Shaded(FillBottom.value_or(Fill), Shade) * tint;
    // The fill ends under the border, so that no fringe of it shows outside.
    const Rect body = area.Expanded(-Border / 2);
    const float bodyRadius = std::max(0.0f, radius - Border / 2);
    // With a Lip of 6 and a Border of 4 the face starts 8 above the body's bottom. The border
    // hides 2 of those, so 6 of the lip stay in view.
    const Rect face = WithoutBottom(body, Lip > 0 ? Lip + Border / 2 : 0);
    const RoundedBox faceBox{face, bodyRadius, Blur};
    if (Shadow > 0 || ShadowDrop > 0) {
        const Rect ground{area.x, area.y - ShadowDrop, area.width, area.height};
        // Only an opaque face may count as cover, since the shadow shows through a translucent
        // one.
        const bool opaque = std::min(top.a, bottom.a) >= 1;
        painter.PaintBox({.Area = ground, .Radius = radius, .Blur = 2 * Shadow, .Cover = opaque ? &faceBox : nullptr},
                         ShadowColor.WithAlpha(ShadowColor.a * tint.a));
    }
    if (Lip > 0) {
        // Reaches up behind the face, so that the lip and not the background shows beside the
        // face's rounded lower corners.
        const Rect lip{body.x, body.y, body.width, std::min(body.height - Lip, 2 * radius + Lip)};
        painter.PaintBox({lip, bodyRadius}, Shaded(bottom, LipShade));
    }
    painter.PaintBox(faceBox, {top, bottom});

    if (Gloss > 0) {
        // A low face gets a smaller inset: at a height of 35 it is 35 / 7 = 5 instead of 9, plus
        // half the border.
        const float inset = Border / 2 + std::min(GlossInset, face.height / 7);
        const Rect inner = face.Expanded(-inset);
        const Color shine = Color::White().WithAlpha(Gloss * tint.a);
        painter.PaintBox({WithoutBottom(inner, inner.height * 0.55f), std::max(0.0f, bodyRadius - inset)},
                         {shine, shine.WithAlpha(shine.a / 4)});
    }
    if (Border > 0) {
        painter.PaintBox({area, radius, Blur, Border}, BorderColor * tint);
    }
}

}  // namespace cr
