#pragma once

#include "engine/localization/localized_string.h"
#include "meta/inventory/inventory_item.h"

namespace cr {

class HeroTokenItem;

// Tokens of one hero (TargetConfig), or of any hero of a grade when there is no target. Enough of them unlock the
// hero; more pay for its star parts.
class HeroTokenItemConfig : public TokenItemConfig<HeroTokenItem> {
    REFLECTED(HeroTokenItemConfig, TokenItemConfig<HeroTokenItem>)

public:
    LocalizedString TokenName;
    // The hero grade that a token without a target serves.
    int Grade = 0;
};

class HeroTokenItem : public InventoryItemOf<HeroTokenItemConfig> {
    REFLECTED(HeroTokenItem, InventoryItemOf<HeroTokenItemConfig>)
};

}  // namespace cr
