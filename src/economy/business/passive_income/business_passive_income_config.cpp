#include "economy/business/passive_income/business_passive_income_config.h"

#include <algorithm>

#include "economy/wallet/currency_config.h"
#include "economy/wallet/currency_converter.h"

namespace cr {

DESCRIBE(BusinessPassiveIncomeConfig) {
    FIELD(OutputResources);
    FIELD(MaximumTime).Column("MaxTime");
    FIELD(_currencyTypes).Column("Price").Converter<CurrencyConverter>();
    FIELD(_currencyValues).Column("PriceValue");
}

// A config written in JSON gives its amounts directly and has no columns to pair.
void BusinessPassiveIncomeConfig::CompleteLoad() {
    HasParallelColumns(*this, "CurrencyType", _currencyTypes.size(), "PriceValue", _currencyValues.size());
    if (_currencyTypes.empty()) {
        return;
    }
    OutputResources.clear();
    for (size_t i = 0; i < std::min(_currencyTypes.size(), _currencyValues.size()); ++i) {
        OutputResources.emplace_back(_currencyTypes[i], _currencyValues[i]);
    }
}

}  // namespace cr
