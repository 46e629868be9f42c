/*
 * Switches an agent's avoidance between the configured quality and none, as the ability goes on
 * and off or as a caller asks directly.
 */
#include "world/characters/movement/nav_agent_avoidance_obstacle_ability.h"

#include "engine/navigation/nav_agent.h"

namespace cr {

DESCRIBE(NavAgentAvoidanceObstacleAbility) {
    FIELD(_agent).Optional();
    FIELD(_defaultAvoidanceObstacleType);
}

void NavAgentAvoidanceObstacleAbility::SetAgentObstacle(bool on) {
    if (_agent) {
        _agent->Avoidance = on ? _defaultAvoidanceObstacleType : AvoidanceQuality::None;
    }
}

void NavAgentAvoidanceObstacleAbility::Construct() {
    if (!_agent) {
        _agent = Unit().GetComponent<NavAgent>();
    }
}

void NavAgentAvoidanceObstacleAbility::OnActivated() {
    if (_agent) {
        // A random priority at each activation makes it unlikely that two agents who meet are
        // equals.
        _agent->AvoidancePriority = GameRandom().Range(0, 100);
    }
    SetAgentObstacle(true);
}

}  // namespace cr
