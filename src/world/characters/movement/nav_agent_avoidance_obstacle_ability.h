#pragma once

#include "engine/navigation/nav_steering.h"
#include "world/characters/character.h"

namespace cr {

class NavAgent;

// Lets the agent step round other agents while it is on; off, the character walks through them. A task that walks a
// worker into a narrow place holds it off for the walk.
class NavAgentAvoidanceObstacleAbility : public Ability<Character> {
    REFLECTED(NavAgentAvoidanceObstacleAbility, Ability<Character>)

public:
    void SetAgentObstacle(bool on);

private:
    void Construct() override;
    void OnActivated() override;
    void OnDeactivated() override { SetAgentObstacle(false); }

    Handle<NavAgent> _agent;  // the character's root's when left out
    AvoidanceQuality _defaultAvoidanceObstacleType = AvoidanceQuality::Medium;
};

}  // namespace cr
