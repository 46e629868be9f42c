#pragma once

#include <set>

#include "app/utilities/serializable_dictionary.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class Tag;

// Marks a world unit with tags, so that scripted steps can pick it.
class TagAbility : public Ability<GameUnit> {
    REFLECTED(TagAbility, Ability<GameUnit>)

public:
    SerializableHashSet<const Tag*> Tags;
};

// Queries on world units that several features share.
struct GameUnitExtensions {
    // False for a unit without a TagAbility.
    static bool HasTag(const GameUnit& unit, const Tag* tag);
};

}  // namespace cr
