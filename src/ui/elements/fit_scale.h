#pragma once

#include "engine/canvas/rect_transform.h"

namespace cr {

// Scales a picture of a fixed shape, such as the scouting map, as a whole to the width that its parent leaves beside
// the margin on each side, between one and the largest scale: on a wide screen it grows with the room, and it keeps
// its own shape. Its layout place stays its own size, so what lies above and below should leave room for the growth.
class FitScale : public Component {
    REFLECTED(FitScale, Component)

public:
    // The scale for a picture of that width in a parent of that width.
    static float ScaleFor(float width, float parentWidth, float margin, float largest);

private:
    void OnCreated() override;
    void OnLateFrame() override;

    float _margin = 0;
    float _largest = 1;
    Handle<RectTransform> _self;
    Handle<RectTransform> _parent;
};

}  // namespace cr
