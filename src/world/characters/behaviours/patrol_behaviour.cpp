/*
 * Keeps one current waypoint and replaces it whenever the move ability reports that it is reached.
 * The activator and the speed modifier are added at the start and both withdrawn at the stop, so
 * the stroll's pace does not carry over to other behaviours.
 */
#include "world/characters/behaviours/patrol_behaviour.h"

#include "framework/filters/unit_manager.h"
#include "world/characters/behaviours/location_points.h"
#include "world/characters/movement/move_to_target_ability.h"

namespace cr {

DESCRIBE(PatrolBehaviour) {
    FIELD(_stopDistance);
    FIELD(_speedModifier);
}

void PatrolBehaviour::UpdateBehaviour() {
    if (!_moveAbility || _moveAbility->GetDistance() > _moveAbility->ReachedDistance()) {
        return;
    }
    PickNextWaypoint();
    if (_currentWaypoint) {
        _moveAbility->Move(*_currentWaypoint, _stopDistance);
    }
}

void PatrolBehaviour::OnInitialize() {
    _moveAbility = GetAbility<MoveToTargetAbility>();
    // The first point is drawn here, so Activate already has a target. A later restart heads for
    // the point that was current at the stop.
    PickNextWaypoint();
}

void PatrolBehaviour::Activate() {
    if (!_moveAbility) {
        return;
    }
    _moveAbility->AddActivator(this);
    _moveAbility->AddSpeedModificator(*this);
    if (_currentWaypoint) {
        _moveAbility->Move(*_currentWaypoint, _stopDistance);
    }
}

void PatrolBehaviour::Deactivate() {
    if (!_moveAbility) {
        return;
    }
    _moveAbility->RemoveSpeedModificator(*this);
    _moveAbility->RemoveActivator(this);
}

void PatrolBehaviour::PickNextWaypoint() {
    // With a single point the walker stays where it is headed.
    if (Transform* next = LocationPoints::PickOther(LocationPoints::Patrol(*_unitManager), _currentWaypoint.Get())) {
        _currentWaypoint = *next;
    }
}

DESCRIBE(WaitPatrolBehaviour) {}

}  // namespace cr
