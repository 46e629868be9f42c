#pragma once

#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

class MoveToTargetAbility;

// Walks the character to a point that its caller gives, and completes there.
class MoveToTargetBehaviour : public CharacterBehaviour {
    REFLECTED(MoveToTargetBehaviour, CharacterBehaviour)

public:
    static constexpr float StoppingDistance = 4;

    // Sends the character there at once while it runs; otherwise from its next start.
    void SetWaypoints(Vec3 point);

    void UpdateBehaviour() override;

private:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override;

    Handle<MoveToTargetAbility> _moveToTargetAbility;
    Vec3 _target{0};
};

}  // namespace cr
