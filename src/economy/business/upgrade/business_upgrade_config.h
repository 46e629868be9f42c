#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sheets/i_table_record.h"
#include "economy/business/config/business_config.h"
#include "economy/wallet/multi_currency_amount.h"

namespace cr {

class ICondition;
class Sprite;

// The step from one level to the next, and what holds while the business is on that level.
class BusinessLevelConfig : public Object, public ITableRecord {
    REFLECTED(BusinessLevelConfig, Object)

public:
    // Shown in place of the business's main icon where set (the windows read entry 0's).
    const Sprite* OverrideIcon = nullptr;
    // Whether the home's kind panel shows the icon of this level.
    bool ShowIconView = false;
    MultiCurrencyAmount Price;
    // Seconds of construction.
    float Time = 0;
    // The hard-currency price of skipping the whole construction.
    CurrencyAmount SkipFromCurrencyPrice;
    // What must hold before the step can be bought. Entry 0's also decide whether the business is shown at all.
    std::vector<std::shared_ptr<ICondition>> Conditions;

    // Builds the price and the conditions from the sheet's columns.
    void CompleteLoad() override;

private:
    std::vector<std::string> _currencyTypes;
    std::vector<int> _currencyValues;
    std::vector<std::string> _conditionBusinessName;
    std::vector<int> _conditionBusinessLevel;
};

// A business's levels. Entry L is the step from level L to L + 1; with N entries the highest level is N - 1.
class BusinessUpgradeConfig : public BusinessConfigPart {
    REFLECTED(BusinessUpgradeConfig, BusinessConfigPart)

public:
    std::vector<std::shared_ptr<BusinessLevelConfig>> Levels;

    void Validate() const override;
};

}  // namespace cr
