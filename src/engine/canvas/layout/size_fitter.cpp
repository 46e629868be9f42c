/*
 * Sets a rectangle's size, on each axis that is switched on, to the preferred size of its content.
 */
#include "engine/canvas/layout/size_fitter.h"

#include "engine/canvas/layout/layout_system.h"

namespace cr {

DESCRIBE(SizeFitter) {
    FIELD(_width);
    FIELD(_height);
}

void SizeFitter::Fit(Axis axis) {
    if (Fits(axis)) {
        GetRectTransform().DriveSize(axis, MeasureContent(GetObject(), axis).Preferred);
    }
}

}  // namespace cr
