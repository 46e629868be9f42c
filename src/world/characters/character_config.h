#pragma once

#include <string>

#include "app/configs/config_base.h"

namespace cr {

class Character;
class Sprite;

// A side in the city's fights.
class CharactersGroup : public ConfigBase {
    REFLECTED(CharactersGroup, ConfigBase)

public:
    cr::Color Color;
};

// A kind of character.
class CharacterConfig : public Asset {
    REFLECTED(CharacterConfig, Asset)

public:
    UniqueIdentifier Identifier;
    std::string Name;
    const Sprite* Icon = nullptr;
    Handle<Character> CharacterPrefab;
};

}  // namespace cr
