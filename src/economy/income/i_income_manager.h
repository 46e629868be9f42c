#pragma once

namespace cr {

class CurrencyConfig;

// How much the location's producing businesses earn together.
class IIncomeManager {
public:
    virtual ~IIncomeManager() = default;

    // Per second, of the main soft currency or of bullets; 0 for any other currency.
    virtual double IncomeInSecond(const CurrencyConfig* currencyConfig) const = 0;
};

}  // namespace cr
