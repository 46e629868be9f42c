/*
 * Ties scene objects to their places in the crowd. Before a step a body checks its place and hands
 * over its orders and steering; after it an agent copies position and velocity back from the
 * crowd. The known position is the last one both sides agreed on, so a transform found away from
 * it was moved by something else.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_crowd.h"
#include "engine/navigation/navigation.h"

namespace cr {
namespace {

// Below these, a change of position is rounding and a velocity gives no direction.
constexpr float MovedDistance = 0.01f;
constexpr float TurningSpeed = 0.1f;

}  // namespace

DESCRIBE(NavBody) {
    FIELD(Radius);
}

void NavBody::OnEnabled() {
    System<Navigation>().Add(*this);
}

void NavBody::OnDisabled() {
    System<Navigation>().Remove(*this);
}

bool NavBody::KeepPlace(NavCrowd& crowd) {
    const Vec3 position = GetTransform().Position();
    if (_knownPosition && SqrMagnitude(position - *_knownPosition) < MovedDistance * MovedDistance) {
        return false;
    }
    if (_member) {
        crowd.Remove(*_member);
    }
    _member = crowd.Add(position);
    // Kept even when no ground was near, so the search is not repeated until the object moves
    // again.
    _knownPosition = position;
    return _member.has_value();
}

DESCRIBE(NavAgent) {
    FIELD(Speed);
    FIELD(Acceleration);
    FIELD(StoppingDistance);
    FIELD(AvoidancePriority);
    FIELD(Avoidance);
    FIELD(AngularSpeed);
}

void NavAgent::SetDestination(Vec3 destination) {
    // Only noted here; BeforeStep passes it on in every step, which also gives it to a new place
    // after the object was moved.
    _destination = destination;
}

void NavAgent::SetVelocity(Vec3 velocity) {
    _destination.reset();
    _orderedVelocity = _velocity = velocity;
}

void NavAgent::ResetPath() {
    SetVelocity(Vec3(0));
}

void NavAgent::OnDisabled() {
    Base::OnDisabled();
    ResetPath();
}

void NavAgent::BeforeStep(NavCrowd& crowd) {
    KeepPlace(crowd);
    // The orders stay, so the agent sets off once it is moved near walkable ground.
    if (!_member) {
        _velocity = Vec3(0);
        return;
    }
    if (_destination) {
        crowd.WalkTo(*_member, *_destination);
    } else {
        crowd.Drive(*_member, _orderedVelocity);
    }
    crowd.Steer(*_member, {Radius, Speed, Acceleration, StoppingDistance, AvoidancePriority, Avoidance});
}

void NavAgent::AfterStep(const NavCrowd& crowd) {
    if (!_member) {
        return;
    }
    Transform& transform = GetTransform();
    _velocity = crowd.Velocity(*_member);
    if (const Vec3 position = crowd.Position(*_member); position != _knownPosition) {
        // Noted together with the transform, or KeepPlace would take the crowd's own step for a
        // move from outside.
        _knownPosition = position;
        transform.SetPosition(position);
    }
    if (SqrMagnitude(_velocity) > TurningSpeed * TurningSpeed) {
        // At 540 degrees a second, a frame of 1/60 s turns it by at most 9 degrees.
        transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(_velocity), AngularSpeed * DeltaTime()));
    }
}

DESCRIBE(NavObstacle) {}

void NavObstacle::BeforeStep(NavCrowd& crowd) {
    // Steered only when the place is new, so a changed Radius shows once the obstacle is moved or
    // enabled again.
    if (KeepPlace(crowd)) {
        crowd.Steer(*_member, {.Radius = Radius, .Speed = 0, .Avoidance = AvoidanceQuality::None});
    }
}

}  // namespace cr
