#pragma once

#include "world/characters/character.h"

namespace cr {

// Carried by a worker from the blow that knocked it out until its treatment in hospital ends. Filters of the free
// workers leave it out, and the hospital counts it.
class RecoveryHealthMarker : public Ability<Character> {
    REFLECTED(RecoveryHealthMarker, Ability<Character>)
};

}  // namespace cr
