#pragma once

#include "economy/business/business.h"

namespace cr {

class Parameter;
class ParameterContainerAbility;
class ParameterTypeConfig;

// Makes every business of the location earn more: its parameter's value is added to their income factor.
class BusinessIncomeFactorAbility : public Ability<Business> {
    REFLECTED(BusinessIncomeFactorAbility, Ability<Business>)

public:
    const ParameterTypeConfig* AmountParameterType = nullptr;

    Parameter* AmountParameter() const { return _amountParameter; }
    // The bonus: nothing until the parameter has been raised once, whatever its curve gives at level 0.
    double Factor() const;

private:
    void Initialize() override;

    Handle<ParameterContainerAbility> _parameterContainer;
    Handle<Parameter> _amountParameter;
};

}  // namespace cr
