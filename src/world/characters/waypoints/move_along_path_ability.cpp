#include "world/characters/waypoints/move_along_path_ability.h"

#include "world/characters/cosmetics/rotate_ability.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(MoveAlongPathAbility) {
    FIELD(_moveStatConfig);
    FIELD(_nextWaypointDistance);
    FIELD(_stoppedDistance);
    FIELD(_isLoop);
}

void MoveAlongPathAbility::Move(const std::vector<Handle<Transform>>& waypoints, bool looped) {
    _waypoints = waypoints;
    _isLoop = looped;
    _currentWaypoint = 0;
}

bool MoveAlongPathAbility::IsDestinationReached() const {
    return _currentWaypoint >= static_cast<int>(_waypoints.size());
}

bool MoveAlongPathAbility::IsReached(const Transform& waypoint) const {
    const auto found = std::ranges::find(_waypoints, &waypoint);
    const int index = found == _waypoints.end() ? -1 : static_cast<int>(found - _waypoints.begin());
    if (index != _currentWaypoint) {
        return index < _currentWaypoint;
    }
    return glm::distance(Unit().Position(), waypoint.Position()) <= _nextWaypointDistance;
}

bool MoveAlongPathAbility::IsCurrentWaypointReached() const {
    const Transform* current = Current();
    return current && glm::distance(Unit().Position(), current->Position()) <= _nextWaypointDistance;
}

void MoveAlongPathAbility::ResetRotation() {
    const Transform* current = Current();
    if (!current) {
        return;
    }
    Vec3 forward = current->Forward();
    forward.y = 0;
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

void MoveAlongPathAbility::PassiveAct() {
    const Transform* current = Current();
    if (!current) {
        return;
    }
    Transform& transform = Unit().GetTransform();
    const Vec3 waypoint = current->Position();
    const Vec3 position = transform.Position();
    const float speed = _moveStat ? _moveStat->Stat.GetValue() : 0;
    transform.SetPosition(position + transform.Forward() * DeltaTime() * speed);

    const float distance = glm::distance(waypoint, position);
    const bool isLast = _currentWaypoint == static_cast<int>(_waypoints.size()) - 1;
    if (isLast && distance <= _stoppedDistance) {
        Advance();
        return;
    }
    if (distance <= _nextWaypointDistance) {
        Advance();
    }
    if (const Transform* next = Current(); next && _rotateAbility) {
        Vec3 direction = Normalized(next->Position() - transform.Position());
        direction.y = 0;
        _rotateAbility->Rotate(direction);
    }
}

Transform* MoveAlongPathAbility::Current() const {
    return _currentWaypoint < static_cast<int>(_waypoints.size()) ? _waypoints[_currentWaypoint].Get() : nullptr;
}

void MoveAlongPathAbility::Advance() {
    ++_currentWaypoint;
    if (_isLoop && IsDestinationReached()) {
        _currentWaypoint = 0;
    }
}

}  // namespace cr
