#pragma once

#include <vector>

#include "world/characters/character.h"

namespace cr {

class CarWayPoint;
class IUnitManager;

// Finds a car's route over the location's graph of lanes, from the lane point nearest one place to the one nearest
// another. The graph is taken from the location when the ability starts.
class CarNavigationAbility : public Ability<Character> {
    REFLECTED(CarNavigationAbility, Ability<Character>)

public:
    // From its first point to its last, for MoveAlongPathAbility. It stops short where no way goes on, and is empty
    // when the location has no lanes.
    std::vector<Handle<Transform>> GetPath(const Transform& start, const Transform& target) const;

private:
    void Initialize() override;
    // The earliest of the nearest; null for no lanes.
    const CarWayPoint* Closest(Vec3 position) const;

    Injected<IUnitManager> _unitManager;
    std::vector<Handle<CarWayPoint>> _wayPoints;
};

}  // namespace cr
