#pragma once

#include <vector>

#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

class MoveAlongPathAbility;

// Drives a car along the route that its caller gives, and completes at the end of it; a looped route never ends.
class MoveAlongPathBehaviour : public CharacterBehaviour {
    REFLECTED(MoveAlongPathBehaviour, CharacterBehaviour)

public:
    // Restarts the car on the new route at once while it runs, from where it stands; otherwise from its next start.
    void SetWaypoints(const std::vector<Handle<Transform>>& waypoints, bool looped);

    void UpdateBehaviour() override;

private:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override;

    // Puts the car on the first waypoint, facing its way, at each start.
    bool _setPositionOnStart = false;

    Handle<MoveAlongPathAbility> _moveAlongPathAbility;
    std::vector<Handle<Transform>> _waypoints;
    bool _looped = false;
};

}  // namespace cr
