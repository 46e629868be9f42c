/*
 * Passes on the sizes set for an object, one axis at a time.
 */
#include "engine/canvas/layout/layout_element.h"

namespace cr {

DESCRIBE(LayoutElement) {
    FIELD(_min);
    FIELD(_preferred);
    FIELD(_flexible);
    FIELD(_ignore);
}

bool LayoutElement::IsIgnored(const SceneObject& object) {
    // Unlike the sizes, the flag counts even while the component is disabled.
    const auto* element = object.GetComponent<LayoutElement>();
    return element && element->_ignore;
}

LayoutSize LayoutElement::Measure(Axis axis) const {
    return {Along(_min, axis), Along(_preferred, axis), Along(_flexible, axis)};
}

}  // namespace cr
