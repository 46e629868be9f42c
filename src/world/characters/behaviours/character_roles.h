#pragma once

#include "world/characters/character.h"

namespace cr {

class Business;

// Markers of a character's role, which filters look for: their presence is the fact.

// A worker of the city, whom businesses can hire. Given by the worker templates.
class CharacterWorkerAbility : public Ability<Character> {
    REFLECTED(CharacterWorkerAbility, Ability<Character>)
};

// Carried while a business employs the character; added and removed at run time.
class CharacterEmployedAbility : public Ability<Character> {
    REFLECTED(CharacterEmployedAbility, Ability<Character>)

public:
    Handle<cr::Business> Business;
};

// Fights in the battles over areas. Given by the templates.
class CharacterAreaFighterAbility : public Ability<Character> {
    REFLECTED(CharacterAreaFighterAbility, Ability<Character>)
};

}  // namespace cr
