#pragma once

#include "world/characters/character.h"

namespace cr {

// Turns the character gradually towards a direction: faster the more is left to turn.
class RotateAbility : public Ability<Character> {
    REFLECTED(RotateAbility, Ability<Character>)

public:
    // Once a frame by whoever steers. A zero direction keeps turning towards the last one; `extra` (Euler degrees)
    // turns on from there. Does nothing while the ability is off.
    void Rotate(Vec3 direction, Vec3 extra = Vec3(0));

private:
    float _rotateSpeed = 12;
    Quat _targetRotation{1, 0, 0, 0};
};

}  // namespace cr
