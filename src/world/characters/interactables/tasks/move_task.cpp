/*
 * Hands the walk to the character's own movement ability and polls it in each update for arrival.
 * The start registers this task with the movement and avoidance abilities, and LetGo withdraws it
 * from both. Arrival and abort share LetGo, so whatever the start takes hold of must be released
 * there.
 */
#include "world/characters/interactables/tasks/move_task.h"

#include "engine/core/log.h"
#include "world/characters/movement/move_to_target_ability.h"
#include "world/characters/movement/nav_agent_avoidance_obstacle_ability.h"

namespace cr {

DESCRIBE(MoveTask) {
    FIELD(_stopDistance);
}

void MoveTask::OnTaskStarted() {
    cr::Character* character = Character();
    _moveAbility = character ? character->GetAbility<MoveToTargetAbility>() : nullptr;
    _avoidanceAbility = character ? character->GetAbility<NavAgentAvoidanceObstacleAbility>() : nullptr;
    if (!_moveAbility) {
        Log::Error("The walk " + GetObject().Path() + " has nobody who can walk");
        return;
    }
    _moveAbility->AddActivator(this);
    _moveAbility->Move(GetTransform(), _stopDistance);
    if (_avoidanceAbility) {
        _avoidanceAbility->AddDeactivator(this);
    }
    EnableUpdates();
}

void MoveTask::OnUpdate() {
    if (Character() && _moveAbility && _moveAbility->IsDestinationReached()) {
        // Released before completing, because completion can start a following step in the same
        // call, and that step should find the character free.
        LetGo();
        CompleteTask();
    }
}

void MoveTask::LetGo() {
    if (_avoidanceAbility) {
        _avoidanceAbility->RemoveDeactivator(this);
    }
    if (_moveAbility) {
        _moveAbility->RemoveActivator(this);
    }
    DisableUpdates();
}

}  // namespace cr
