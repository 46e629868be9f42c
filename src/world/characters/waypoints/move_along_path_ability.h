#pragma once

#include <vector>

#include "world/characters/character.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

class RotateAbility;
class StatElement;
class StatConfig;

// Drives a car along a list of waypoints, once or round and round. In each frame the car moves straight ahead along
// its own facing while its RotateAbility turns it towards the next waypoint, so that it drives in curves. It ignores
// the navigation mesh. Callers hold it on as its activators, give the path with Move and usually ResetRotation, and
// watch IsDestinationReached or IsReached.
//
// Switching it off halts the car where it is; switching it on again drives on to the same waypoint.
class MoveAlongPathAbility : public Ability<Character>, public IActiveAbility, public IPassiveAbility {
    REFLECTED(MoveAlongPathAbility, Ability<Character>)

public:
    // Starts again at the first of a copy of these waypoints, each where it stands now: a waypoint moved later is
    // still driven to where it was. looped replaces the template's setting.
    void Move(const std::vector<Handle<Transform>>& waypoints, bool looped);

    // Every waypoint passed; also for an empty path, never for a looped one.
    bool IsDestinationReached() const;
    // Passed, or the current one within the next-waypoint distance. A waypoint that is not on the path counts as
    // passed.
    bool IsReached(const Transform& waypoint) const;
    // False when there is no current waypoint.
    bool IsCurrentWaypointReached() const;
    // Turns the car at once the way the current waypoint faces, level. Nothing without a current waypoint.
    void ResetRotation();

    // Temporary changes of the speed, as city events slow or stop a car. Nothing without a speed stat.
    void AddSpeedModificator(IModifier<float>& modifier);
    void RemoveSpeedModificator(IModifier<float>& modifier);

    const std::vector<Handle<Transform>>& Waypoints() const { return _waypoints; }
    // The index of the waypoint driven to; the count of waypoints once the path is done.
    int CurrentWaypoint() const { return _currentWaypoint; }

private:
    void Initialize() override;
    void PassiveAct() override;
    Transform* Current() const;
    void Advance();

    const StatConfig* _moveStatConfig = nullptr;
    // An intermediate waypoint counts as reached this near; the last one this near, or that of the others if more.
    float _nextWaypointDistance = 1;
    float _stoppedDistance = 1;
    bool _isLoop = false;

    Handle<StatElement> _moveStat;  // empty when the character lacks it
    Handle<RotateAbility> _rotateAbility;
    std::vector<Handle<Transform>> _waypoints;
    std::vector<Vec3> _points;  // where each waypoint stood at Move
    int _currentWaypoint = 0;
};

}  // namespace cr
