#pragma once

#include <vector>

#include "world/characters/character.h"

namespace cr {

// Gives the character one of several looks, drawn anew at every activation: of its views one is shown, the rest hidden.
class RandomizeViewAbility : public Ability<Character> {
    REFLECTED(RandomizeViewAbility, Ability<Character>)

private:
    void OnActivated() override;

    std::vector<Handle<SceneObject>> _views;
};

}  // namespace cr
