#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/types/reflection.h"

namespace cr {

class CanvasPainter;

// A rounded plate that is computed rather than stored, so it is crisp at any size: a button, a card, a bar.
// Lengths are in canvas units. The image's colour tints all of it.
struct Panel {
    RECORD(Panel)

    float Radius = 0;  // at most half the shorter side, so a large one makes a pill
    Color Fill;
    std::optional<Color> FillBottom;  // makes a vertical gradient
    float Shade = 0;                  // or darkens the fill towards the bottom, from 0 to 1
    float Blur = 0;                   // how wide the edge fades

    float Border = 0;
    Color BorderColor;
    float Lip = 0;    // a darker edge along the bottom, which makes it look raised
    float Gloss = 0;  // the opacity of a shine across the upper half

    float Shadow = 0;  // how far the shadow spreads
    float ShadowDrop = 0;
    Color ShadowColor{0, 0, 0, 0.45f};

    void Paint(CanvasPainter& painter, const Rect& area, Color tint) const;
};

}  // namespace cr
