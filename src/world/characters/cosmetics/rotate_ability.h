#pragma once

#include <vector>

#include "world/characters/character.h"

namespace cr {

// Turns the character smoothly towards a direction: in each frame by a share of the turn that is left, so the larger
// the turn, the faster. Whoever wants the character to face somewhere calls Rotate in every frame.
class RotateAbility : public Ability<Character> {
    REFLECTED(RotateAbility, Ability<Character>)

public:
    // Nothing while the ability is off. A direction of zero keeps the last aim; extraDegrees turn after the aim.
    void Rotate(Vec3 direction, Vec3 extraDegrees = Vec3(0));

private:
    // Faces the way the character does until the first aim.
    void Initialize() override;

    float _rotateSpeed = 12;
    Quat _targetRotation{1, 0, 0, 0};
};

// Turns some parts of the character, such as a turret, the way RotateAbility turns the whole.
class RotateObjectsAbility : public Ability<Character> {
    REFLECTED(RotateObjectsAbility, Ability<Character>)

public:
    void Rotate(Vec3 direction, Vec3 extraDegrees = Vec3(0));

private:
    void Initialize() override;

    std::vector<Handle<Transform>> _objects;
    float _rotateSpeed = 12;
    Quat _targetRotation{1, 0, 0, 0};
};

}  // namespace cr
