#pragma once

#include "world/characters/character.h"

namespace cr {

class RotateAbility;
class StatElement;
class StatConfig;

// Drives a car straight ahead, turning it towards one point, until it is there. Like the path movers it ignores the
// navigation mesh.
class MoveToPointAbility : public Ability<Character>, public IPassiveAbility {
    REFLECTED(MoveToPointAbility, Ability<Character>)

public:
    // A point is marked by an object of the ability's own, named "Waypoint", which every call moves.
    void Move(Vec3 point);
    void Move(Transform& target);

    // False without a target.
    bool IsDestinationReached() const;
    // While the ability is on, turns the car at once the way the target faces, level.
    void ResetRotation();

private:
    void Initialize() override;
    void Dispose() override;
    void PassiveAct() override;

    const StatConfig* _moveStatConfig = nullptr;
    bool _withRotation = true;
    float _stoppedDistance = 1;

    Handle<StatElement> _moveStat;
    Handle<RotateAbility> _rotateAbility;  // only when it turns
    Handle<Transform> _waypoint;
    Handle<SceneObject> _pointMarker;
};

}  // namespace cr
