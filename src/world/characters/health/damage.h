/*
 * Plain values that carry the amount and source of a hit or a heal.
 */
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace cr {

class Character;

struct Damage {
    Vec3 SourcePosition{0};
    Handle<Character> Source;  // may be empty
    float Amount = 0;
};

struct Heal {
    Handle<Character> Source;
    float Amount = 0;
};

}  // namespace cr
