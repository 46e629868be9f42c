/*
 * Describes the fields of item configs and stacks, including the converters that booster and hero
 * token configs use, and holds the stack's count logic. SetCount notifies listeners, whereas
 * KeepWithinLimits corrects the count silently.
 */
#include "meta/inventory/inventory_item.h"

#include <algorithm>
#include <utility>

#include "app/sheets/converters/localized_string_converter.h"
#include "meta/grades/extension_converter.h"
#include "meta/inventory/booster_item.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/scouting/scouting_mission_type.h"

namespace cr {

DESCRIBE(InventoryItemConfig) {
    FIELD(IsUnique);
    FIELD(MaxStackCount);
    FIELD(Parts);
}

const Type& InventoryItemConfig::ItemType() const {
    return InventoryItem::StaticType();
}

DESCRIBE(InventoryItem) {
    FIELD(InstanceId);
    FIELD(_config).Named("Config").FormerlyNamed("config");
    FIELD(_count).Named("Count").FormerlyNamed("count");
}

bool InventoryItem::KeepWithinLimits() {
    // Play fills a stack up to its config's size and starts another.
    const int count = std::clamp(_count, 0, std::max(1, _config ? _config->MaxStackCount : 1));
    return std::exchange(_count, count) != count;
}

void InventoryItem::SetCount(int count) {
    const int previous = _count;
    // Stored before the event, so a listener that reads Count() sees the new value.
    _count = count;
    CountChangedAction.Invoke(previous, count);
}

DESCRIBE(BoosterItemConfig) {
    FIELD(MissionType).Column("").Converter<ScoutingMissionTypeConverter>();
    FIELD(Effects).Column("").Converter<ExtensionCollectionConverter>();
}

DESCRIBE(BoosterItem) {}

DESCRIBE(HeroTokenItemConfig) {
    FIELD(TokenName).Column("").Converter<LocalizedStringConverter>();
    FIELD(Grade).Column("Grade");
}

DESCRIBE(HeroTokenItem) {}

}  // namespace cr
