#pragma once

#include "framework/updates/updatable.h"
#include "world/characters/interactables/interact_task_ability.h"

namespace cr {

class MoveToTargetAbility;
class NavAgentAvoidanceObstacleAbility;

// Walks the character to where the step's object stands, walking through others on the way in.
class MoveTask : public InteractTaskAbility, public IUpdatable {
    REFLECTED(MoveTask, InteractTaskAbility)

private:
    void OnTaskStarted() override;
    void OnTaskAborted() override { LetGo(); }
    void OnUpdate() override;
    void LetGo();

    float _stopDistance = 0.1f;
    Handle<MoveToTargetAbility> _moveAbility;
    Handle<NavAgentAvoidanceObstacleAbility> _avoidanceAbility;
};

}  // namespace cr
