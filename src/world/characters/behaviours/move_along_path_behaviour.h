#pragma once

#include <vector>

#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

class MoveAlongPathAbility;

// Drives the character along a route that it is given, and completes at the end of it. A looping route never ends.
class MoveAlongPathBehaviour : public CharacterBehaviour {
    REFLECTED(MoveAlongPathBehaviour, CharacterBehaviour)

public:
    // Kept for the next start; a behaviour that is on restarts on the new route at once, from where it stands.
    void SetWaypoints(std::vector<Handle<Transform>> waypoints, bool looped);

    void UpdateBehaviour() override;
    void Deactivate() override;

private:
    void OnInitialize() override;
    void Activate() override;

    // Puts the character on the first point at each start.
    bool _setPositionOnStart = false;
    Handle<MoveAlongPathAbility> _moveAlongPathAbility;
    std::vector<Handle<Transform>> _waypoints;
    bool _looped = false;
};

}  // namespace cr
