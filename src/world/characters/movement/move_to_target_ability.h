#pragma once

#include <optional>

#include "framework/updates/updatable.h"
#include "world/characters/character.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

class NavAgent;
class NavObstacle;
class StatConfig;
class StatElement;

// Walks the character over the navigation mesh to an object, which it follows as it moves, or to a point, at the
// speed of a speed stat. It is the walk of behaviours, tasks and city events: each adds itself as an activator, gives
// a target with Move, watches GetDistance or IsDestinationReached, and removes its activator when done.
//
// While it is off the agent is switched off and the obstacle on, so that others walk round the standing character.
// Switching it off forgets a target point but not a followed object.
class MoveToTargetAbility : public Ability<Character>, public IActiveAbility, public IUpdatable {
    REFLECTED(MoveToTargetAbility, Ability<Character>)

public:
    // A new target replaces the old one, whether the ability is on or not. The character stops within
    // stoppingDistance of it.
    void Move(Transform& target, float stoppingDistance);
    void Move(Vec3 point, float stoppingDistance);

    // The straight distance to the target; infinity when there is none.
    float GetDistance() const;
    // The stopping distance of the last Move; at first, the agent's.
    float ReachedDistance() const { return _reachedDistance; }
    bool IsDestinationReached() const { return GetDistance() <= _reachedDistance; }

    // Temporary changes of the speed: a modifier is held once, whoever adds it. Nothing without a speed stat.
    void AddSpeedModificator(IModifier<float>& modifier);
    void RemoveSpeedModificator(IModifier<float>& modifier);

    // Null when the character has none.
    NavAgent* Agent() const { return _agent.Get(); }

private:
    void Construct() override;
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() override;

    const StatConfig* _speedStatConfig = nullptr;
    // Those on the character's root when left out.
    Handle<NavAgent> _agent;
    Handle<NavObstacle> _obstacle;

    Handle<StatElement> _speedStat;  // empty when the character lacks it
    Handle<Transform> _target;
    std::optional<Vec3> _targetPosition;
    float _reachedDistance = 0;
    // The ground found for the last destination, kept while the destination and the mesh stay: most stand still.
    struct Sample {
        Vec3 Destination{0};
        std::optional<Vec3> Ground;
        uint64_t MeshRevision = 0;
    };
    std::optional<Sample> _sample;
};

}  // namespace cr
