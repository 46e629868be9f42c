#pragma once

#include <cstddef>
#include <map>

#include "engine/scene/component.h"

namespace cr {

class Business;
class BusinessLevelConfig;
class Sprite;

// A location's own pictures of a business whose config stands in every location, as the crew house's does: the
// icon that its panel shows, and the level track's icon of each level whose look is this location's own. A level
// that it does not name keeps the config's icon. It sits on the business in the city's template:
//
//     "BusinessLevelIcons": { "Icon": "icons/businesses/net_loft",
//                             "Levels": { "1": "icons/businesses/net_loft", "3": "icons/businesses/net_loft_3" } }
class BusinessLevelIcons : public Component {
    REFLECTED(BusinessLevelIcons, Component)

public:
    // The business's own, or none.
    static const BusinessLevelIcons* Of(const Business& business);

    // The icon of the level at that index in the config's levels.
    const Sprite* LevelIcon(const BusinessLevelConfig& level, size_t index) const;

    const Sprite* Icon = nullptr;
    std::map<int, const Sprite*> Levels;
};

}  // namespace cr
