#pragma once

#include "engine/scene/component.h"

namespace cr {

// Draws the silhouette of its object's image or label once more, behind it.
class Shadow : public Component {
    REFLECTED(Shadow, Component)

public:
    cr::Color Color{0, 0, 0, 0.5f};
    Vec2 Offset{0, -6};
};

}  // namespace cr
