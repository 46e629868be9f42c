/*
 * Describes a graphic's fields, the tint not among them, and tests pointer hits within the touch
 * margin.
 */
#include "engine/canvas/graphic.h"

namespace cr {

DESCRIBE(Graphic) {
    FIELD(_color);
    FIELD(_raycastTarget);
    FIELD(_touchMargin);
}

bool Graphic::IsHitAt(Vec2 screenPoint) const {
    return _raycastTarget && IsActiveAndEnabled() && GetRectTransform().ContainsScreenPoint(screenPoint, _touchMargin);
}

}  // namespace cr
