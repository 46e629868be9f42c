#pragma once

#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

class MoveToTargetAbility;

// Walks the character back to where it stood when it was made, and completes within two metres of it.
class ReturnToSpawnPointBehaviour : public CharacterBehaviour {
    REFLECTED(ReturnToSpawnPointBehaviour, CharacterBehaviour)

public:
    static constexpr float StoppingDistance = 0.5f;
    static constexpr float ArrivalDistance = 2;

    void UpdateBehaviour() override;

private:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override;

    Handle<MoveToTargetAbility> _moveAbility;
    Vec3 _spawnPoint{0};
};

}  // namespace cr
