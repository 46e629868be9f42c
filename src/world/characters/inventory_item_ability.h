#pragma once

#include "world/characters/character.h"

namespace cr {

class HeroItemConfig;

// Marks a character as the body in the world of one of the player's own heroes.
class InventoryItemAbility : public Ability<Character> {
    REFLECTED(InventoryItemAbility, Ability<Character>)

public:
    const cr::HeroItemConfig* HeroItemConfig = nullptr;
};

}  // namespace cr
