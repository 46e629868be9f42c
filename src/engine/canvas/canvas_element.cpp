/*
 * Ties a component to its object's rectangle, which is looked up on first use and then cached, and
 * marks the layout dirty when the element comes or goes.
 */
#include "engine/canvas/canvas_element.h"

#include "engine/canvas/layout/layout_system.h"

namespace cr {

DESCRIBE(CanvasElement) {}

RectTransform& CanvasElement::GetRectTransform() const {
    if (!_rectTransform) {
        _rectTransform = RectTransform::Of(GetObject());
    }
    return *_rectTransform;
}

void CanvasElement::MarkLayoutDirty() const {
    // An inactive object is not marked; OnEnabled does that once it returns.
    if (GetObject().IsActiveInHierarchy()) {
        System<LayoutSystem>().MarkDirty(GetObject());
    }
}

void CanvasElement::OnEnabled() {
    GetRectTransform();
    MarkLayoutDirty();
}

void CanvasElement::OnDisabled() {
    MarkLayoutDirty();
}

}  // namespace cr
