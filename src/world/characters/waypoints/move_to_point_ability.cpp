/*
 * Steps the unit along its facing in each passive frame and then turns it towards the target,
 * until it is within the stopping distance. Both forms of Move end in the same _waypoint handle,
 * one by way of an own marker, the other with the caller's transform. Its position is read anew
 * each frame, so a moving target is followed.
 */
#include "world/characters/waypoints/move_to_point_ability.h"

#include "world/characters/cosmetics/rotate_ability.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(MoveToPointAbility) {
    FIELD(_moveStatConfig);
    FIELD(_withRotation);
    FIELD(_stoppedDistance);
}

void MoveToPointAbility::Move(Vec3 point) {
    if (!_pointMarker) {
        _pointMarker = SceneObject::Create("Waypoint");
    }
    _pointMarker->GetTransform().SetPosition(point);
    _waypoint = _pointMarker->GetTransform();
}

void MoveToPointAbility::Move(Transform& target) {
    _waypoint = target;
}

bool MoveToPointAbility::IsDestinationReached() const {
    // Comparing squares avoids a root: 0.5 units away with a stopping distance of 1 compares 0.25
    // with 1.
    return _waypoint && SqrMagnitude(_waypoint->Position() - Unit().Position()) <= _stoppedDistance * _stoppedDistance;
}

void MoveToPointAbility::ResetRotation() {
    if (!IsActive() || !_waypoint) {
        return;
    }
    Vec3 forward = _waypoint->Forward();
    forward.y = 0;
    if (SqrMagnitude(forward) > 0) {
        Unit().GetTransform().SetRotation(LookRotation(forward));
    }
}

void MoveToPointAbility::Initialize() {
    _rotateAbility = _withRotation ? GetAbility<RotateAbility>() : nullptr;
    const auto* stats = GetAbility<StatsContainerAbility>();
    _moveStat = stats ? stats->GetStatByConfig(_moveStatConfig) : nullptr;
}

void MoveToPointAbility::Dispose() {
    // Only the ability's own marker is destroyed; a transform passed in by a caller is left alone.
    if (_pointMarker) {
        cr::Destroy(_pointMarker.Get());
    }
}

void MoveToPointAbility::PassiveAct() {
    // Arriving does not clear the target, so the car drives on if the target moves out of range
    // again.
    if (!_waypoint || IsDestinationReached()) {
        return;
    }
    Transform& transform = Unit().GetTransform();
    const float speed = _moveStat ? _moveStat->Stat.GetValue() : 0;
    transform.SetPosition(transform.Position() + transform.Forward() * DeltaTime() * speed);
    if (_withRotation && _rotateAbility) {
        Vec3 direction = Normalized(_waypoint->Position() - transform.Position());
        direction.y = 0;
        _rotateAbility->Rotate(direction);
    }
}

}  // namespace cr
