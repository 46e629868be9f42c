/*
 * Tests a screen point against the UI with one raycast through the engine's PointerSystem.
 */
#include "ui/root/ui_raycast_manager.h"

#include "engine/canvas/pointer/pointer_system.h"

namespace cr {

bool UIRaycastManager::IsPointerOverUI(Vec2 screenPosition) const {
    return PointerSystem::Raycast(screenPosition) != nullptr;
}

}  // namespace cr
