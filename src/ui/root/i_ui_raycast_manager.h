#pragma once

#include "engine/core/math.h"

namespace cr {

// Lets the world ignore touches that land on UI.
class IUIRaycastManager {
public:
    virtual ~IUIRaycastManager() = default;

    // Whatever takes pointer events counts, even when it is transparent.
    virtual bool IsPointerOverUI(Vec2 screenPosition) const = 0;
};

}  // namespace cr
