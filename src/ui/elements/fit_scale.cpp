/*
 * Enlarges an object to fill its parent's width less a margin, and never shrinks it below its own
 * size.
 */
#include "ui/elements/fit_scale.h"

#include <algorithm>

namespace cr {

DESCRIBE(FitScale) {
    FIELD(_margin);
    FIELD(_largest);
}

float FitScale::ScaleFor(float width, float parentWidth, float margin, float largest) {
    if (width <= 0) {
        return 1;
    }
    // A width of 500 in a parent of 1000 with margin 50 gives 900 / 500 = 1.8, unless largest is
    // lower. The inner max keeps clamp's upper bound from falling below 1, which would be
    // undefined.
    return std::clamp((parentWidth - 2 * margin) / width, 1.0f, std::max(largest, 1.0f));
}

void FitScale::OnCreated() {
    _self = GetObject().GetComponent<RectTransform>();
    const SceneObject* parent = GetObject().Parent();
    _parent = parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void FitScale::OnLateFrame() {
    if (!_self || !_parent) {
        return;
    }
    // Worked out every frame, so a change of either width is followed.
    const float scale = ScaleFor(_self->Width(), _parent->Width(), _margin, _largest);
    GetTransform().SetLocalScale(Vec3(scale, scale, 1));
}

}  // namespace cr
