/*
 * Keeps a navigation agent supplied with a destination while the ability is on. Move only records
 * the target and the stopping distance; OnUpdate turns them into ground on the mesh and passes
 * that on with the current speed. The search for ground is cached, as it is needed again only when
 * the destination or the mesh changes. Activation and deactivation swap the agent and the
 * obstacle.
 */
#include "world/characters/movement/move_to_target_ability.h"

#include <limits>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {
namespace {

// How far from a destination the walk looks for walkable ground.
constexpr float MeshSampleDistance = 2;

}  // namespace

DESCRIBE(MoveToTargetAbility) {
    FIELD(_speedStatConfig);
    FIELD(_agent).Optional();
    FIELD(_obstacle).Optional();
}

void MoveToTargetAbility::Move(Transform& target, float stoppingDistance) {
    _target = target;
    // At most one kind of target is held, so an old point cannot come back once the followed
    // object is gone.
    _targetPosition.reset();
    _reachedDistance = stoppingDistance;
}

void MoveToTargetAbility::Move(Vec3 point, float stoppingDistance) {
    _target = nullptr;
    _targetPosition = point;
    _reachedDistance = stoppingDistance;
}

float MoveToTargetAbility::GetDistance() const {
    const Vec3 position = Unit().Position();
    if (_target) {
        return glm::distance(position, _target->Position());
    }
    // Infinity is above any finite stopping distance, so a character without a target does not
    // count as having arrived.
    return _targetPosition ? glm::distance(position, *_targetPosition) : std::numeric_limits<float>::infinity();
}

void MoveToTargetAbility::AddSpeedModificator(IModifier<float>& modifier) {
    if (_speedStat) {
        _speedStat->Stat.AddModifier(modifier);
    }
}

void MoveToTargetAbility::RemoveSpeedModificator(IModifier<float>& modifier) {
    if (_speedStat) {
        _speedStat->Stat.RemoveModifier(modifier);
    }
}

void MoveToTargetAbility::Construct() {
    if (!_agent) {
        _agent = Unit().GetComponent<NavAgent>();
    }
    if (!_obstacle) {
        _obstacle = Unit().GetComponent<NavObstacle>();
    }
}

void MoveToTargetAbility::Initialize() {
    const auto* stats = GetAbility<StatsContainerAbility>();
    _speedStat = stats ? stats->GetStatByConfig(_speedStatConfig) : nullptr;
    _reachedDistance = _agent ? _agent->StoppingDistance : 0;
}

void MoveToTargetAbility::OnActivated() {
    // The obstacle goes off before the agent comes on, and OnDeactivated reverses the order, so
    // these steps do not leave both on at once.
    if (_obstacle) {
        _obstacle->SetEnabled(false);
    }
    if (_agent) {
        _agent->SetEnabled(true);
        // Drawn anew at each start, so that walkers who meet seldom have equal priority.
        _agent->AvoidancePriority = GameRandom().Range(0, 100);
    }
    EnableUpdates();
}

void MoveToTargetAbility::OnDeactivated() {
    DisableUpdates();
    if (_agent) {
        _agent->SetEnabled(false);
    }
    if (_obstacle) {
        _obstacle->SetEnabled(true);
    }
    _targetPosition.reset();
}

void MoveToTargetAbility::OnUpdate() {
    if (!_agent || !_agent->IsActiveAndEnabled() || (!_target && !_targetPosition)) {
        return;
    }
    const Vec3 destination = _target ? _target->Position() : *_targetPosition;
    auto& navigation = System<Navigation>();
    const uint64_t revision = navigation.MeshRevision();
    // The comparison is exact, so a followed object causes a new search in every frame in which it
    // moves. A search that found nothing is kept too, and is not repeated for a target that stands
    // still.
    if (!_sample || _sample->Destination != destination || _sample->MeshRevision != revision) {
        _sample = Sample{destination, navigation.NearestPoint(destination, MeshSampleDistance), revision};
    }
    if (_speedStat) {
        // Read in every frame, so a modifier added during the walk takes effect at once.
        _agent->Speed = _speedStat->Stat.GetValue();
    }
    // With no ground in reach, the raw destination goes to the agent.
    _agent->SetDestination(_sample->Ground.value_or(destination));
}

}  // namespace cr
