/*
 * Moves a unit along its own facing in each passive frame and leaves the turning to RotateAbility.
 * Move fills two parallel lists, the waypoint handles and the positions copied from them, and
 * resets the index that the queries and PassiveAct share. The lists must stay equally long,
 * because the index is checked against one and then used to read the other.
 */
#include "world/characters/waypoints/move_along_path_ability.h"

#include "world/characters/cosmetics/rotate_ability.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {
namespace {

// A heading this close to the waypoint's direction (about a twentieth of a degree) needs no turn.
constexpr float AlignedCosine = 0.9999996f;

}  // namespace

DESCRIBE(MoveAlongPathAbility) {
    FIELD(_moveStatConfig);
    FIELD(_nextWaypointDistance);
    FIELD(_stoppedDistance);
    FIELD(_isLoop);
}

void MoveAlongPathAbility::Move(const std::vector<Handle<Transform>>& waypoints, bool looped) {
    _waypoints = waypoints;
    _points.clear();
    for (const Handle<Transform>& waypoint : _waypoints) {
        // An empty handle still gets an entry, so that the indices match. The zero is not driven
        // to, since Current returns null for that waypoint.
        _points.push_back(waypoint ? waypoint->Position() : Vec3(0));
    }
    _isLoop = looped;
    _currentWaypoint = 0;
}

bool MoveAlongPathAbility::IsDestinationReached() const {
    return _currentWaypoint >= static_cast<int>(_waypoints.size());
}

bool MoveAlongPathAbility::IsReached(const Transform& waypoint) const {
    const auto found = std::ranges::find(_waypoints, &waypoint);
    // A foreign waypoint gets -1, which lies below every current index and so reads as passed. One
    // listed twice is judged by its first place.
    const int index = found == _waypoints.end() ? -1 : static_cast<int>(found - _waypoints.begin());
    if (index != _currentWaypoint) {
        return index < _currentWaypoint;
    }
    return glm::distance(Unit().Position(), waypoint.Position()) <= _nextWaypointDistance;
}

bool MoveAlongPathAbility::IsCurrentWaypointReached() const {
    return Current() && glm::distance(Unit().Position(), _points[_currentWaypoint]) <= _nextWaypointDistance;
}

void MoveAlongPathAbility::ResetRotation() {
    const Transform* current = Current();
    if (!current) {
        return;
    }
    Vec3 forward = current->Forward();
    forward.y = 0;
    // A waypoint facing straight up or down has no level direction to look along, so the car keeps
    // its rotation.
    if (SqrMagnitude(forward) > 0) {
        Unit().GetTransform().SetRotation(LookRotation(forward));
    }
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

// A street holds a hundred and more of these, so a frame reads the car's transform once, takes the waypoints where
// they stood at Move, and leaves the turn alone while the car already heads for its waypoint, as it does all along a
// straight road.
void MoveAlongPathAbility::PassiveAct() {
    const Transform* current = Current();
    if (!current) {
        return;
    }
    Transform& transform = Unit().GetTransform();
    const Vec3 waypoint = _points[_currentWaypoint];
    const Vec3 position = transform.Position();
    const Vec3 forward = transform.Forward();
    const float speed = _moveStat ? _moveStat->Stat.GetValue() : 0;
    // The step follows the facing from before this frame's turn: at speed 10, a frame of 0.02
    // seconds moves the car 0.2 units.
    const Vec3 moved = position + forward * DeltaTime() * speed;
    transform.SetPosition(moved);

    // Measured from where the car stood before the step, so an arrival made by this step is
    // noticed in the next frame.
    const float distance = glm::distance(waypoint, position);
    const bool isLast = _currentWaypoint == static_cast<int>(_waypoints.size()) - 1;
    if (isLast && distance <= _stoppedDistance) {
        Advance();
        return;
    }
    const bool advanced = distance <= _nextWaypointDistance;
    if (advanced) {
        Advance();
    }
    // Advance may have moved the index past the end, so this check has to come before _points is
    // read again.
    if (!Current() || !_rotateAbility) {
        return;
    }
    // Flattening after normalizing leaves the direction shorter than 1 on a slope, which is why
    // the test below scales by both squared lengths.
    Vec3 direction = Normalized(_points[_currentWaypoint] - moved);
    direction.y = 0;
    Vec3 heading = forward;
    heading.y = 0;
    const float along = glm::dot(direction, heading);
    // Squaring both sides avoids the roots but loses the sign. A waypoint straight behind gives
    // -1, whose square would pass, so along must be positive too.
    const bool aligned =
        along > 0 && along * along >= AlignedCosine * AlignedCosine * SqrMagnitude(direction) * SqrMagnitude(heading);
    if (!aligned) {
        _rotateAbility->Rotate(direction);
    }
}

Transform* MoveAlongPathAbility::Current() const {
    return _currentWaypoint < static_cast<int>(_waypoints.size()) ? _waypoints[_currentWaypoint].Get() : nullptr;
}

void MoveAlongPathAbility::Advance() {
    // With three looped waypoints the index runs 0, 1, 2, 0 and does not rest at 3.
    ++_currentWaypoint;
    if (_isLoop && IsDestinationReached()) {
        _currentWaypoint = 0;
    }
}

}  // namespace cr
