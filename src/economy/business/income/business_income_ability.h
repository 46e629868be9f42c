#pragma once

#include <memory>

#include "economy/business/business.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class BusinessIncomeConfig;
class BusinessUpgradeAbility;
class IAudioManager;
class IConfigProvider;
class IWalletManager;
class Parameter;
class ParameterContainerAbility;
class ParameterTypeConfig;

// Pays a producing business for each work cycle that its workers finish. A cycle first uses up the business's
// inputs, then credits the amount parameter's value times the income factor. Nothing is cached or saved: every
// figure follows from the parameters and the level each time it is asked for.
class BusinessIncomeAbility : public Ability<Business> {
    REFLECTED(BusinessIncomeAbility, Ability<Business>)

public:
    // The kinds of the parameters that give the income of a cycle and its length in seconds.
    const ParameterTypeConfig* AmountParameterType = nullptr;
    const ParameterTypeConfig* TimeParameterType = nullptr;

    // The business's parameters of those kinds, from initialization on.
    Parameter* AmountParameter() const { return _amountParameter; }
    Parameter* TimeParameter() const { return _timeParameter; }

    // One plus the bonus of every business that raises income, this one included.
    double Factor() const;
    // The income of one cycle.
    double IncomeValue() const;
    // What its workers earn in a second: 0 without workers, or while the cycle has no length that a clock can take.
    double IncomeInSecond() const;

    // Whether the wallet holds every input of one cycle at the present level.
    bool CanProduce() const;
    // Pays the inputs of one cycle if it can, and answers whether it did.
    bool TryReduceCurrency();
    // Credits one cycle's income, without the wallet's sound, and returns it.
    double CollectIncome();

private:
    void Initialize() override;
    const BusinessIncomeConfig& IncomeConfig() const;

    Injected<IWalletManager> _walletManager;
    Injected<IConfigProvider> _configProvider;
    Injected<IAudioManager> _audioManager;

    Handle<ParameterContainerAbility> _parameterContainer;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    Handle<Parameter> _amountParameter;
    Handle<Parameter> _timeParameter;
    std::shared_ptr<UnitFilter<Business>> _businessesIncomeFactor;
};

}  // namespace cr
