#pragma once

#include "world/characters/character.h"

namespace cr {

// Hands a character's behaviour the thing to work with now, typically the place to use that an activator chose.
template <class T>
class Provider : public Ability<Character> {
    REFLECTED_TEMPLATE(Provider, Ability<Character>) {}

public:
    // Whether it gave one; some providers answer true with nothing to give.
    virtual bool TryProvide(T*& value) = 0;
};

}  // namespace cr
