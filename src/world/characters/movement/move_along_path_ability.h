#pragma once

#include <vector>

#include "world/characters/character.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

class RotateAbility;
class StatConfig;
class StatElement;

// Drives a car along a list of points: straight ahead at its speed stat while its RotateAbility turns it towards the
// next point, so that it takes corners in curves. No mesh or physics is asked. It drives while something holds it on.
class MoveAlongPathAbility : public Ability<Character>, public IActiveAbility, public IPassiveAbility {
    REFLECTED(MoveAlongPathAbility, Ability<Character>)

public:
    // Starts the path over, from its first point.
    void Move(std::vector<Handle<Transform>> waypoints, bool looped);
    // Past the last point; always, for an empty path. A looping path never is.
    bool IsDestinationReached() const;
    // Passed, or it is the point being driven to and near. A point that is not on the path counts as passed.
    bool IsReached(const Transform& waypoint) const;
    bool IsCurrentWaypointReached() const;
    // Faces the way that the present point itself faces, at once.
    void ResetRotation();

    // Temporary changes of speed, for events that slow or stop a car.
    void AddSpeedModificator(IModifier<float>& modifier);
    void RemoveSpeedModificator(IModifier<float>& modifier);

private:
    void Initialize() override;
    void PassiveAct() override;
    void Advance();
    float DistanceTo(const Transform& waypoint) const;

    const StatConfig* _moveStatConfig = nullptr;
    float _nextWaypointDistance = 1;
    float _stoppedDistance = 0.5f;
    bool _isLoop = false;
    Handle<StatElement> _moveStat;  // null when the character has no such stat
    Handle<RotateAbility> _rotateAbility;
    std::vector<Handle<Transform>> _waypoints;
    int _currentWaypoint = 0;
};

}  // namespace cr
