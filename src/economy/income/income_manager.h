#pragma once

#include <memory>

#include "app/startup/i_initializable.h"
#include "economy/income/i_income_manager.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class Business;
class IConfigProvider;
class OutOfPlayConfig;

// Adds up the income per second of the businesses that produce the main soft currency, and of those that produce
// bullets. Its filters live as long as the service, so they follow the businesses of every location.
class IncomeManager : public Object, public IIncomeManager, public IInitializableSync {
public:
    void Initialize() override;

    double IncomeInSecond(const CurrencyConfig* currencyConfig) const override;

private:
    std::shared_ptr<UnitFilter<Business>> Producing(const CurrencyConfig* currency);

    Injected<IConfigProvider> _configProvider;
    const OutOfPlayConfig* _outOfPlayConfig = nullptr;
    std::shared_ptr<UnitFilter<Business>> _businessesBucks;    // empty until Initialize
    std::shared_ptr<UnitFilter<Business>> _businessesBullets;  // empty until Initialize
    CompositeDisposable _disposable;
};

}  // namespace cr
