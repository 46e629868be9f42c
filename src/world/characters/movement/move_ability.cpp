/*
 * Steers a navigation agent by velocity instead of by destination. Each passive step turns the
 * agent's present heading part of the way to the wished direction, then scales the result by the
 * speed stat. The wish stays in place between steps, and switching the ability off clears it and
 * stops the agent.
 */
#include "world/characters/movement/move_ability.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {
namespace {

// Turns the direction of one vector towards another and blends their lengths, as a needle that swings and stretches.
Vec3 SlerpVector(Vec3 from, Vec3 to, float t) {
    // A long frame can ask for more than the whole turn: 0.1 s at a rate of 12 gives 1.2, which
    // would swing past the target.
    t = Clamp01(t);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A zero vector has no direction to turn from, and dividing by its length would give NaN, so a
    // start from rest grows in a straight line.
    if (fromLength < 1e-6f || toLength < 1e-6f) {
        return Lerp(from, to, t);
    }
    const Vec3 fromDirection = from / fromLength;
    const Vec3 toDirection = to / toLength;
    // Rounding can push the dot product slightly past 1, where acos returns NaN.
    const float angle = std::acos(Clamp(glm::dot(fromDirection, toDirection), -1.0f, 1.0f));
    const float length = Lerp(fromLength, toLength, t);
    if (angle < 1e-5f) {
        return toDirection * length;
    }
    Vec3 axis = glm::cross(fromDirection, toDirection);
    if (SqrMagnitude(axis) < 1e-12f) {
        // Opposite directions: any axis square to them will do, and the upright one keeps a walker level.
        axis = std::abs(fromDirection.y) < 0.99f ? glm::cross(fromDirection, WorldUp)
                                                 : glm::cross(fromDirection, WorldRight);
    }
    // From length 1 to length 0.5 across 90 degrees, a t of 0.2 turns by 18 degrees and gives
    // length 0.9.
    return AngleAxis(angle * t * RadiansToDegrees, Normalized(axis)) * fromDirection * length;
}

}  // namespace

DESCRIBE(MoveAbility) {
    FIELD(_moveSpeedConfig);
    FIELD(_smoothDirectionSpeed);
    FIELD(_agent).Optional();
}

void MoveAbility::Construct() {
    if (!_agent) {
        _agent = Unit().GetComponent<NavAgent>();
    }
    _statsContainer = GetAbility<StatsContainerAbility>();
    _moveSpeed = _statsContainer ? _statsContainer->GetStatByConfig(_moveSpeedConfig) : nullptr;
    if (!_moveSpeed) {
        Log::Error(Format("Unit doesn't has stat {0} on {1}", _moveSpeedConfig ? _moveSpeedConfig->AssetName() : "null",
                          Unit().GetObject().Name()));
        return;
    }
    if (_agent) {
        _agent->Speed = Speed();
    }
}

void MoveAbility::OnDeactivated() {
    _targetDirection = Vec3(0);
    if (_agent) {
        _agent->SetVelocity(Vec3(0));
    }
}

void MoveAbility::PassiveAct() {
    if (!_agent) {
        return;
    }
    if (SqrMagnitude(_targetDirection) == 0) {
        _agent->SetVelocity(Vec3(0));
        return;
    }
    const float speed = Speed();
    _agent->Speed = speed;
    const Vec3 velocity = _agent->Velocity();
    const Vec3 current = glm::length(velocity) > 0.00001f ? Normalized(velocity) : Vec3(0);
    _finalDirection = SlerpVector(current, _targetDirection, DeltaTime() * _smoothDirectionSpeed);
    _agent->SetVelocity(_finalDirection * speed);
}

float MoveAbility::Speed() const {
    // Without the stat the agent's own speed stands in, so callers check the agent first.
    return _moveSpeed ? _moveSpeed->Stat.GetValue() : _agent->Speed;
}

}  // namespace cr
