/*
 * Keeps the target point and passes it to the move ability, at the start or at once when the point
 * changes during a run. Each update compares the remaining distance with the ability's own reached
 * distance.
 */
#include "world/characters/behaviours/move_to_target_behaviour.h"

#include "world/characters/movement/move_to_target_ability.h"

namespace cr {

DESCRIBE(MoveToTargetBehaviour) {}

void MoveToTargetBehaviour::SetWaypoints(Vec3 point) {
    _target = point;
    // Before the start the point is only stored, as Activate sends it on later.
    if (IsActive() && _moveToTargetAbility) {
        _moveToTargetAbility->Move(_target, StoppingDistance);
    }
}

void MoveToTargetBehaviour::UpdateBehaviour() {
    if (_moveToTargetAbility && _moveToTargetAbility->GetDistance() <= _moveToTargetAbility->ReachedDistance()) {
        Complete();
    }
}

void MoveToTargetBehaviour::OnInitialize() {
    _moveToTargetAbility = GetAbility<MoveToTargetAbility>();
}

void MoveToTargetBehaviour::Activate() {
    if (!_moveToTargetAbility) {
        return;
    }
    _moveToTargetAbility->AddActivator(this);
    _moveToTargetAbility->Move(_target, StoppingDistance);
}

void MoveToTargetBehaviour::Deactivate() {
    if (_moveToTargetAbility) {
        _moveToTargetAbility->RemoveActivator(this);
    }
}

}  // namespace cr
