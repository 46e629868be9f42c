/*
 * Hands the stored route to the path ability, which does the driving, and polls it in each update
 * for the end. An activator holds the ability on from start to stop.
 */
#include "world/characters/behaviours/move_along_path_behaviour.h"

#include "world/characters/waypoints/move_along_path_ability.h"

namespace cr {

DESCRIBE(MoveAlongPathBehaviour) {
    FIELD(_setPositionOnStart);
}

void MoveAlongPathBehaviour::SetWaypoints(const std::vector<Handle<Transform>>& waypoints, bool looped) {
    _waypoints = waypoints;
    _looped = looped;
    if (IsActive() && _moveAlongPathAbility) {
        _moveAlongPathAbility->Move(_waypoints, _looped);
    }
}

void MoveAlongPathBehaviour::UpdateBehaviour() {
    if (_moveAlongPathAbility && _moveAlongPathAbility->IsDestinationReached()) {
        Complete();
    }
}

void MoveAlongPathBehaviour::OnInitialize() {
    _moveAlongPathAbility = GetAbility<MoveAlongPathAbility>();
}

void MoveAlongPathBehaviour::Activate() {
    const Transform* first = _waypoints.empty() ? nullptr : _waypoints.front().Get();
    // An empty route, or a first waypoint that is gone, leaves the car where it stands. The car is
    // placed before Move, so the ability gets the route with the car already at its beginning.
    if (_setPositionOnStart && first) {
        Unit().GetTransform().SetPosition(first->Position());
        Unit().GetTransform().SetRotation(first->Rotation());
    }
    if (!_moveAlongPathAbility) {
        return;
    }
    _moveAlongPathAbility->AddActivator(this);
    _moveAlongPathAbility->Move(_waypoints, _looped);
    _moveAlongPathAbility->ResetRotation();
}

void MoveAlongPathBehaviour::Deactivate() {
    if (_moveAlongPathAbility) {
        _moveAlongPathAbility->RemoveActivator(this);
    }
}

}  // namespace cr
