/*
 * Lets one location replace level icons of a shared config: the set is a component on the
 * business's own object, and LevelIcon chooses between its entry and the config's icon.
 */
#include "economy/business/upgrade/business_level_icons.h"

#include "economy/business/business.h"
#include "economy/business/upgrade/business_upgrade_config.h"

namespace cr {

DESCRIBE(BusinessLevelIcons) {
    FIELD(Icon).Optional();
    FIELD(Levels).Optional();
}

const BusinessLevelIcons* BusinessLevelIcons::Of(const Business& business) {
    return business.GetObject().GetComponent<BusinessLevelIcons>();
}

const Sprite* BusinessLevelIcons::LevelIcon(const BusinessLevelConfig& level, size_t index) const {
    const auto own = Levels.find(static_cast<int>(index));
    // An entry whose sprite is null counts as no entry.
    return own != Levels.end() && own->second ? own->second : level.OverrideIcon;
}

}  // namespace cr
