#pragma once

#include "world/characters/behaviours/character_behaviour.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

class IUnitManager;
class MoveToTargetAbility;

// Strolls from one of the location's patrol points to another, never the same twice in a row, for as long as it
// runs. It never completes. While it runs the walking speed is scaled by its speed modifier.
class PatrolBehaviour : public CharacterBehaviour, public IModifier<float> {
    REFLECTED(PatrolBehaviour, CharacterBehaviour)

public:
    float ModifyValue(float value) override { return _speedModifier * value; }

    void UpdateBehaviour() override;

private:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override;
    void PickNextWaypoint();

    float _stopDistance = 1;
    float _speedModifier = 1;

    Injected<IUnitManager> _unitManager;
    Handle<Transform> _currentWaypoint;  // empty when the location has no patrol point
    Handle<MoveToTargetAbility> _moveAbility;
};

// The same stroll while the worker waits for something, such as a place in hospital; a kind of its own so that
// activators can tell it from the ordinary patrol.
class WaitPatrolBehaviour : public PatrolBehaviour {
    REFLECTED(WaitPatrolBehaviour, PatrolBehaviour)
};

}  // namespace cr
