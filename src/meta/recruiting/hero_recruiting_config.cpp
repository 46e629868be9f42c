/*
 * Ties the recruiting fields to their sheet columns and, once the cells are read, turns the loot
 * box's name into a pointer to the loaded config.
 */
#include "meta/recruiting/hero_recruiting_config.h"

#include "economy/wallet/currency_amount_converter.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "meta/loot/loot_box_config.h"

namespace cr {

DESCRIBE(HeroRecruitingConfig) {
    FIELD(TargetLootbox);
    FIELD(BoxName).Column("BoxName");
    FIELD(MaxOpenInDay).Column("MaxOpenInDay");
    FIELD(CooldownNextFree).Column("CooldownNextFree");
    FIELD(CooldownUpdate).Column("CooldownUpdate");
    FIELD(ImageHero);
    FIELD(CurrencyAmount).Column("").Converter<CurrencyAmount::CurrencyAmountConverter>();
    FIELD(_targetLootbox).Column("TargetLootbox");
}

DESCRIBE(HeroRecruitingCollection) {
    FIELD(Configs);
}

void HeroRecruitingConfig::CompleteLoad() {
    // Without a name the pointer set in content stays. With one it is cleared first, so a name
    // that matches no box leaves null.
    if (_targetLootbox.empty()) {
        return;
    }
    TargetLootbox = nullptr;
    for (const LootBoxConfig* box : GameContent().All<LootBoxConfig>()) {
        if (box->LootboxID == _targetLootbox) {
            TargetLootbox = box;
            break;
        }
    }
}

}  // namespace cr
