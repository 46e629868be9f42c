#pragma once

#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

// Holds the character still: it switches on no movement.
class IdleBehaviour : public CharacterBehaviour {
    REFLECTED(IdleBehaviour, CharacterBehaviour)

private:
    void OnInitialize() override {}
    void Activate() override {}
    void Deactivate() override {}
};

}  // namespace cr
