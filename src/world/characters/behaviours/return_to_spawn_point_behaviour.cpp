/*
 * Remembers the position at initialization and walks back to it on each start.
 */
#include "world/characters/behaviours/return_to_spawn_point_behaviour.h"

#include "world/characters/movement/move_to_target_ability.h"

namespace cr {

DESCRIBE(ReturnToSpawnPointBehaviour) {}

void ReturnToSpawnPointBehaviour::UpdateBehaviour() {
    // Measured from the character itself, not by the move ability. The arrival distance of 2
    // exceeds the stopping distance of 0.5, so at 1.8 it completes while still walking.
    if (glm::distance(Unit().Position(), _spawnPoint) <= ArrivalDistance) {
        Complete();
    }
}

void ReturnToSpawnPointBehaviour::OnInitialize() {
    _spawnPoint = Unit().Position();
    _moveAbility = GetAbility<MoveToTargetAbility>();
}

void ReturnToSpawnPointBehaviour::Activate() {
    if (_moveAbility) {
        _moveAbility->AddActivator(this);
        _moveAbility->Move(_spawnPoint, StoppingDistance);
    }
}

void ReturnToSpawnPointBehaviour::Deactivate() {
    if (_moveAbility) {
        _moveAbility->RemoveActivator(this);
    }
}

}  // namespace cr
