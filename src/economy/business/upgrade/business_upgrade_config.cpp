/*
 * Loads the steps of a business's level track. Price and conditions may arrive as pairs of
 * parallel lists, which CompleteLoad joins by index into amounts and condition objects. Validate
 * then holds the track to at least one level and no null entries.
 */
#include "economy/business/upgrade/business_upgrade_config.h"

#include "app/sheets/table_record_converter.h"
#include "economy/business/conditions/business_conditions.h"
#include "economy/wallet/currency_amount_converter.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/log.h"

namespace cr {

DESCRIBE(BusinessLevelConfig) {
    FIELD(OverrideIcon);
    FIELD(ShowIconView);
    FIELD(Price);
    FIELD(Time).Column("UpgradeTime");
    FIELD(SkipFromCurrencyPrice).Column("SkipFrom").Converter<CurrencyAmount::CurrencyAmountConverter>();
    FIELD(Conditions);
    FIELD(_currencyTypes).Column("PriceType");
    FIELD(_currencyValues).Column("PriceValue");
    FIELD(_conditionBusinessName).Column("ConditionsBusiness");
    FIELD(_conditionBusinessLevel).Column("ConditionsLevel");
}

DESCRIBE(BusinessUpgradeConfig) {
    FIELD(Levels).Column("").Delimiter("Level");
}

void BusinessLevelConfig::CompleteLoad() {
    if (_currencyTypes.size() != _currencyValues.size()) {
        Log::Error("Cant parce BusinessLevelConfig: CurrencyType.Length != CurrencyValue.Length");
    }
    // A filled list replaces the Price loaded from its own field; an empty one leaves that Price
    // as it is.
    if (!_currencyTypes.empty()) {
        Price = {};
        // Stops at the shorter list, so an entry without a partner is dropped: three types with
        // two values give two amounts.
        for (size_t i = 0; i < std::min(_currencyTypes.size(), _currencyValues.size()); ++i) {
            // A currency's Guid is set when its own file loads, which may come after this one: look it up by name.
            const CurrencyConfig* currency = FindConfigById<CurrencyConfig>(_currencyTypes[i]);
            Price.Add(CurrencyAmount(currency, _currencyValues[i]));
        }
    }
    if (_conditionBusinessName.size() != _conditionBusinessLevel.size()) {
        Log::Error("Cant parce BusinessLevelConfig: _conditionBusinessName.Length != _conditionBusinessLevel.Length");
    }
    if (!_conditionBusinessName.empty()) {
        // Conditions loaded from their own field are replaced, not added to.
        Conditions.clear();
        for (size_t i = 0; i < std::min(_conditionBusinessName.size(), _conditionBusinessLevel.size()); ++i) {
            const BusinessConfig* business = FindConfigById<BusinessConfig>(_conditionBusinessName[i]);
            // Names and levels pair up by position: two businesses with levels 2 and 5 give two
            // conditions, the first with 2, the second with 5.
            Conditions.push_back(std::make_shared<BusinessUpgradeCondition>(business, _conditionBusinessLevel[i]));
        }
    }
}

void BusinessUpgradeConfig::Validate() const {
    // The state machine takes the first level and LevelConfig clamps into the list, both without
    // testing for an empty one.
    Require(!Levels.empty(), "A business needs at least one level");
    for (const auto& level : Levels) {
        Require(level != nullptr, "A business has an empty level");
    }
}

}  // namespace cr
