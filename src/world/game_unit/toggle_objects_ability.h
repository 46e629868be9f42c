#pragma once

#include "world/game_unit/game_unit.h"

namespace cr {

// Shows one set of objects while it is active, and another while it is not.
class ToggleObjectsAbility : public Ability<GameUnit> {
    REFLECTED(ToggleObjectsAbility, Ability<GameUnit>)

    void OnActivated() override { Show(true); }
    void OnDeactivated() override { Show(false); }
    void Show(bool activeState);

    std::vector<Handle<SceneObject>> _activeStateObjects;
    std::vector<Handle<SceneObject>> _inactiveStateObjects;
};

}  // namespace cr
