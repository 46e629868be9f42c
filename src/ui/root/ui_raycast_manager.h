/*
 * Tells whether a screen point lies over UI; it keeps no state.
 */
#pragma once

#include "ui/root/i_ui_raycast_manager.h"

namespace cr {

class UIRaycastManager : public Object, public IUIRaycastManager {
public:
    bool IsPointerOverUI(Vec2 screenPosition) const override;
};

}  // namespace cr
