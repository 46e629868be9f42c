/*
 * Looks a tag up in the unit's TagAbility set, comparing tags by pointer, not by content.
 */
#include "world/game_unit/tag_ability.h"

#include "ui/widgets/tag.h"

namespace cr {

DESCRIBE(TagAbility) {
    FIELD(Tags);
}

bool GameUnitExtensions::HasTag(const GameUnit& unit, const Tag* tag) {
    const auto* tags = unit.GetAbility<TagAbility>();
    return tags && tags->Tags.contains(tag);
}

}  // namespace cr
