#pragma once

#include "engine/core/math.h"

namespace cr {

// Lets the world ignore touches that land on UI.
class IUIRaycastManager {
public:
    virtual ~IUIRaycastManager() = default;

    // At a point in screen pixels from the bottom left. Whatever takes pointers counts, even when it is
    // transparent; what a canvas group keeps from blocking does not.
    virtual bool IsPointerOverUI(Vec2 screenPosition) const = 0;
};

}  // namespace cr
