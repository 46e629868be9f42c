#pragma once

#include <string>

#include "engine/services/injected.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class IInventoryManager;
class SceneObject;
class Transform;

// Shows the Model part of one stack's config under a node of the unit while the ability is on.
class InventoryItemVisualizationAbility : public Ability<GameUnit> {
    REFLECTED(InventoryItemVisualizationAbility, Ability<GameUnit>)

public:
    // The stack to show from the next switch-on; empty shows nothing.
    void SetItemInstanceId(std::string instanceId) { _instanceId = std::move(instanceId); }

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Handle<Transform> parent;
    Injected<IInventoryManager> _inventoryManager;
    std::string _instanceId;
    Handle<SceneObject> _instance;
};

}  // namespace cr
