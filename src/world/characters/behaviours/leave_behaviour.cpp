/*
 * Picks a random leave point at each start, walks there through the move ability, and asks for the
 * character's destruction once the remaining distance is within the ability's reached distance.
 */
#include "world/characters/behaviours/leave_behaviour.h"

#include "framework/filters/unit_manager.h"
#include "world/characters/behaviours/location_points.h"
#include "world/characters/movement/move_to_target_ability.h"

namespace cr {

DESCRIBE(LeaveBehaviour) {
    FIELD(_stopDistance);
}

void LeaveBehaviour::UpdateBehaviour() {
    // Without the waypoint check, a character that found no leave point could be destroyed where
    // it stands.
    if (_wayPoint && _moveAbility && _moveAbility->GetDistance() <= _moveAbility->ReachedDistance()) {
        Unit().DestroyCharacter();
    }
}

void LeaveBehaviour::OnInitialize() {
    _moveAbility = GetAbility<MoveToTargetAbility>();
}

void LeaveBehaviour::Activate() {
    Transform* wayPoint = LocationPoints::PickOther(LocationPoints::Leave(*_unitManager));
    _wayPoint = wayPoint;
    if (!_moveAbility || !wayPoint) {
        return;
    }
    _moveAbility->AddActivator(this);
    _moveAbility->Move(*wayPoint, _stopDistance);
}

void LeaveBehaviour::Deactivate() {
    if (_moveAbility) {
        _moveAbility->RemoveActivator(this);
    }
}

}  // namespace cr
