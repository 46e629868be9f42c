#include "world/characters/behaviours/move_along_path_behaviour.h"

#include "world/characters/movement/move_along_path_ability.h"

namespace cr {

DESCRIBE(MoveAlongPathBehaviour) {
    FIELD(_setPositionOnStart);
}

void MoveAlongPathBehaviour::SetWaypoints(std::vector<Handle<Transform>> waypoints, bool looped) {
    _waypoints = std::move(waypoints);
    _looped = looped;
    if (IsActive() && _moveAlongPathAbility) {
        _moveAlongPathAbility->Move(_waypoints, _looped);
    }
}

void MoveAlongPathBehaviour::OnInitialize() {
    _moveAlongPathAbility = GetAbility<MoveAlongPathAbility>();
}

void MoveAlongPathBehaviour::Activate() {
    if (_setPositionOnStart && !_waypoints.empty()) {
        const Transform& first = *_waypoints.front();
        Unit().GetTransform().SetPosition(first.Position());
        Unit().GetTransform().SetRotation(first.Rotation());
    }
    if (_moveAlongPathAbility) {
        _moveAlongPathAbility->AddActivator(this);
        _moveAlongPathAbility->Move(_waypoints, _looped);
        _moveAlongPathAbility->ResetRotation();
    }
}

void MoveAlongPathBehaviour::UpdateBehaviour() {
    if (_moveAlongPathAbility && _moveAlongPathAbility->IsDestinationReached()) {
        Complete();
    }
}

void MoveAlongPathBehaviour::Deactivate() {
    if (_moveAlongPathAbility) {
        _moveAlongPathAbility->RemoveActivator(this);
    }
}

}  // namespace cr
