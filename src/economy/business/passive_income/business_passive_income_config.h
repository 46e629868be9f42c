#pragma once

#include <vector>

#include "economy/business/config/business_config.h"
#include "economy/wallet/currency_amount.h"

namespace cr {

class CurrencyConfig;

// What a business accrues while it stands idle: an amount per minute of each currency, up to a longest time.
class BusinessPassiveIncomeConfig : public BusinessConfigPart {
    REFLECTED(BusinessPassiveIncomeConfig, BusinessConfigPart)

public:
    // Per currency, the amount for 60 seconds of accrual, in the order of the sheet.
    std::vector<CurrencyAmount> OutputResources;
    // Seconds; the timer does not grow past them.
    float MaximumTime = 0;

    void CompleteLoad() override;

private:
    std::vector<const CurrencyConfig*> _currencyTypes;
    std::vector<int> _currencyValues;
};

}  // namespace cr
