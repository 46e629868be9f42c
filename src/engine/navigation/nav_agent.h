#pragma once

#include <optional>

#include "engine/navigation/nav_steering.h"
#include "engine/scene/component.h"

namespace cr {

class NavCrowd;

// Something that has a place in the crowd while it is active and enabled, and near walkable ground.
class NavBody : public Component {
    REFLECTED(NavBody, Component)

public:
    float Radius = 0.3f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    // Takes a place where the object stands, and a new one if something else has moved it. True when it is new.
    bool KeepPlace(NavCrowd& crowd);

    std::optional<int> _member;
    std::optional<Vec3> _knownPosition;

private:
    friend class Navigation;

    virtual void BeforeStep(NavCrowd& crowd) = 0;
    virtual void AfterStep(const NavCrowd&) {}
};

// Walks its object over the navigation mesh and round others. Switching it off forgets where it was going;
// switching it on, or moving the object, puts it on the nearest walkable ground.
class NavAgent : public NavBody {
    REFLECTED(NavAgent, NavBody)

public:
    // See NavSteering.
    float Speed = 2;
    float Acceleration = 16;
    float StoppingDistance = 0.1f;
    int AvoidancePriority = 50;
    AvoidanceQuality Avoidance = AvoidanceQuality::Medium;
    // Degrees a second at which it turns to where it walks.
    float AngularSpeed = 540;

    // Each order replaces the last and holds until the next. A destination is cheap to set in every frame.
    void SetDestination(Vec3 destination);
    void SetVelocity(Vec3 velocity);
    void ResetPath();

    Vec3 Velocity() const { return _velocity; }

private:
    void OnDisabled() override;
    void BeforeStep(NavCrowd& crowd) override;
    void AfterStep(const NavCrowd& crowd) override;

    std::optional<Vec3> _destination;
    Vec3 _orderedVelocity{0};
    Vec3 _velocity{0};
};

// A standing figure that agents walk round. It never moves its object.
class NavObstacle : public NavBody {
    REFLECTED(NavObstacle, NavBody)

private:
    void BeforeStep(NavCrowd& crowd) override;
};

}  // namespace cr
