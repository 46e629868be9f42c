/*
 * Answers an income query by summing, at the time of the call, what each business in a prepared
 * filter reports per second. Initialize must run first, since it reads the two currencies and
 * builds a filter for each; until then every query gives 0.
 */
#include "economy/income/income_manager.h"

#include "app/configs/i_config_provider.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/offline/out_of_play_config.h"

namespace cr {

void IncomeManager::Initialize() {
    _outOfPlayConfig = &_configProvider->Get<OutOfPlayConfig>();
    _businessesBucks = Producing(_outOfPlayConfig->BucksCurrency);
    _businessesBullets = Producing(_outOfPlayConfig->BulletsCurrency);
}

double IncomeManager::IncomeInSecond(const CurrencyConfig* currencyConfig) const {
    if (!_outOfPlayConfig || !currencyConfig) {
        return 0;
    }
    // Bullets are asked first, so that they win where both settings name one currency.
    const UnitFilter<Business>* businesses =
        currencyConfig == _outOfPlayConfig->BulletsCurrency ? _businessesBullets.get()
        : currencyConfig == _outOfPlayConfig->BucksCurrency ? _businessesBucks.get()
                                                            : nullptr;
    double income = 0;
    if (businesses) {
        for (const Business& business : *businesses) {
            // The filter requires a BusinessIncomeAbility, so the pointer is used without a test.
            // Two producers at 3 and 4.5 a second give 7.5.
            income += business.GetAbility<BusinessIncomeAbility>()->IncomeInSecond();
        }
    }
    return income;
}

std::shared_ptr<UnitFilter<Business>> IncomeManager::Producing(const CurrencyConfig* currency) {
    return NewFilter<Business>()
        .With<BusinessIncomeAbility>()
        .WithAdditionalRule([currency](Business& business) {
            // A currency left unset in the config matches no business, so its filter stays empty.
            return currency && BusinessExtensions::IsProduceCurrency(business, currency);
        })
        .Build(_disposable);
}

}  // namespace cr
