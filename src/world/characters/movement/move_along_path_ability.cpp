/*
 * Moves a car by writing its transform: each passive step drives it along its own forward axis,
 * then asks the RotateAbility to turn it towards the current point. One index into the list holds
 * all the progress, and an index equal to the list's size means that the path is finished. Only
 * Move and Initialize start it over; Advance steps it on and wraps it for a loop.
 */
#include "world/characters/movement/move_along_path_ability.h"

#include "engine/frame/engine.h"
#include "world/characters/movement/rotate_ability.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(MoveAlongPathAbility) {
    FIELD(_moveStatConfig).Required();
    FIELD(_nextWaypointDistance);
    FIELD(_stoppedDistance);
    FIELD(_isLoop);
}

void MoveAlongPathAbility::Move(std::vector<Handle<Transform>> waypoints, bool looped) {
    _waypoints = std::move(waypoints);
    _isLoop = looped;
    _currentWaypoint = 0;
}

bool MoveAlongPathAbility::IsDestinationReached() const {
    return _currentWaypoint >= static_cast<int>(_waypoints.size());
}

bool MoveAlongPathAbility::IsReached(const Transform& waypoint) const {
    const auto found = std::ranges::find(_waypoints, &waypoint, &Handle<Transform>::Get);
    // A point off the path gets -1, which is below every valid index and so counts as passed. A
    // point listed twice is judged by its first place.
    const int index = found == _waypoints.end() ? -1 : static_cast<int>(found - _waypoints.begin());
    return index < _currentWaypoint || (index == _currentWaypoint && DistanceTo(waypoint) <= _nextWaypointDistance);
}

bool MoveAlongPathAbility::IsCurrentWaypointReached() const {
    // The end is checked first because the index is out of range once the path is finished.
    return !IsDestinationReached() && DistanceTo(*_waypoints[_currentWaypoint]) <= _nextWaypointDistance;
}

void MoveAlongPathAbility::ResetRotation() {
    if (IsDestinationReached()) {
        return;
    }
    Vec3 forward = _waypoints[_currentWaypoint]->Forward();
    // Flattened so that a tilted point does not pitch the car.
    forward.y = 0;
    Unit().GetTransform().SetRotation(LookRotation(forward));
}

void MoveAlongPathAbility::AddSpeedModificator(IModifier<float>& modifier) {
    if (_moveStat) {
        _moveStat->Stat.AddModifier(modifier);
    }
}

void MoveAlongPathAbility::RemoveSpeedModificator(IModifier<float>& modifier) {
    if (_moveStat) {
        _moveStat->Stat.RemoveModifier(modifier);
    }
}

void MoveAlongPathAbility::Initialize() {
    _currentWaypoint = 0;
    _rotateAbility = GetAbility<RotateAbility>();
    const auto* stats = GetAbility<StatsContainerAbility>();
    _moveStat = stats ? stats->GetStatByConfig(_moveStatConfig) : nullptr;
}

// Measured from where the car stood before this frame's move; the turn is aimed from where it stands after it.
void MoveAlongPathAbility::PassiveAct() {
    if (IsDestinationReached()) {
        return;
    }
    const Transform& waypoint = *_waypoints[_currentWaypoint];
    const float distance = DistanceTo(waypoint);
    Transform& transform = Unit().GetTransform();
    // A car without the stat has speed 0: it stays in place but can still turn.
    const float speed = _moveStat ? _moveStat->Stat.GetValue() : 0;
    // The step follows the car's nose, not the line to the point, which is what bends the corners.
    transform.SetPosition(transform.Position() + transform.Forward() * (DeltaTime() * speed));
    const bool isLast = _currentWaypoint == static_cast<int>(_waypoints.size()) - 1;
    if (isLast && distance <= _stoppedDistance) {
        Advance();
        return;
    }
    if (distance <= _nextWaypointDistance) {
        Advance();
    }
    // Checked again because Advance may just have passed the last point, leaving nothing to aim
    // at.
    if (!IsDestinationReached() && _rotateAbility) {
        Vec3 direction = Normalized(_waypoints[_currentWaypoint]->Position() - transform.Position());
        direction.y = 0;
        _rotateAbility->Rotate(direction);
    }
}

void MoveAlongPathAbility::Advance() {
    ++_currentWaypoint;
    // With three points the index goes from 2 to 3, which is the end, and a loop puts it back to
    // 0.
    if (_isLoop && IsDestinationReached()) {
        _currentWaypoint = 0;
    }
}

float MoveAlongPathAbility::DistanceTo(const Transform& waypoint) const {
    return glm::distance(waypoint.Position(), Unit().GetTransform().Position());
}

}  // namespace cr
