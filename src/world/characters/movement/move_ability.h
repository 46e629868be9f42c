#pragma once

#include "world/characters/character.h"

namespace cr {

class NavAgent;
class StatConfig;
class StatElement;
class StatsContainerAbility;

// Drives the navigation agent in a direction, at the speed of a speed stat, turning the velocity smoothly towards
// each new direction. Those who walk a character straight to a point use it while they hold it on. A direction
// shorter than one slows the character down; a zero direction stops it at once.
class MoveAbility : public Ability<Character>, public IActiveAbility, public IPassiveAbility {
    REFLECTED(MoveAbility, Ability<Character>)

public:
    // Holds until the next call, or until the ability goes off.
    void Move(Vec3 direction) { _targetDirection = direction; }
    // The velocity's direction and length as last given, the speed aside.
    Vec3 FinalDirection() const { return _finalDirection; }

    // Null when the character has none.
    NavAgent* Agent() const { return _agent.Get(); }

private:
    void Construct() override;
    void OnDeactivated() override;
    void PassiveAct() override;
    float Speed() const;

    const StatConfig* _moveSpeedConfig = nullptr;
    // How quickly the velocity turns, as a share of the turn in each second.
    float _smoothDirectionSpeed = 12;
    Handle<NavAgent> _agent;  // the character's root's when left out

    Handle<StatsContainerAbility> _statsContainer;
    Handle<StatElement> _moveSpeed;
    Vec3 _targetDirection{0};
    Vec3 _finalDirection{0};
};

}  // namespace cr
