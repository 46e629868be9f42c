/*
 * Supplies one business's share of the income factor, read on each call from the parameter that
 * Initialize looks up in the business's parameter container.
 */
#include "economy/business/income/business_income_factor_ability.h"

#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"

namespace cr {

DESCRIBE(BusinessIncomeFactorAbility) {
    FIELD(AmountParameterType).Required();
}

double BusinessIncomeFactorAbility::Factor() const {
    const Parameter* parameter = _amountParameter;
    // A missing parameter counts as 0 too, which leaves the sum in BusinessIncomeAbility::Factor
    // unchanged.
    return parameter && parameter->Level() > 0 ? parameter->Value() : 0;
}

void BusinessIncomeFactorAbility::Initialize() {
    Base::Initialize();
    _parameterContainer = GetAbility<ParameterContainerAbility>();
    if (_parameterContainer) {
        _amountParameter = _parameterContainer->TryGetParameter(AmountParameterType);
    }
}

}  // namespace cr
