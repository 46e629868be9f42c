#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_steering.h"

class dtCrowd;

namespace cr {

class NavMesh;

// Walks any number of members over one mesh and round each other. The mesh must outlive it.
class NavCrowd {
public:
    explicit NavCrowd(const NavMesh& mesh);
    ~NavCrowd();

    // Puts a member on the nearest walkable ground and gives its number; nothing when there is no ground near.
    std::optional<int> Add(Vec3 position);
    void Remove(int member);

    // Orders; each replaces the last. Repeating a destination costs nothing, and moving it a little costs little.
    void WalkTo(int member, Vec3 destination);
    void Drive(int member, Vec3 velocity);

    // For a walker, call this before every step.
    void Steer(int member, const NavSteering& steering);
    void Step(float seconds);

    Vec3 Position(int member) const;
    Vec3 Velocity(int member) const;

private:
    struct Errand {
        std::optional<Vec3> Destination;
        Vec3 PlannedFor{0};  // the destination at the time of the last full search
        int StalledSteps = 0;

        bool LosesPatience(bool isStalled);
    };

    void Grow();
    void Plan(int member, Vec3 destination);
    bool Nudge(int member, Vec3 destination);

    const NavMesh& _mesh;
    std::unique_ptr<dtCrowd> _crowd;
    std::vector<Errand> _errands;  // one for each place in the crowd
    int _memberCount = 0;
};

}  // namespace cr
