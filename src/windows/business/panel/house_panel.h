#pragma once

#include "economy/business/business.h"
#include "engine/core/disposable.h"

namespace cr {

class BusinessIncomeFactorAbility;
class Label;
class Parameter;

// The house panel of the business panel: how many people the house lets the crew hold, and how much it adds to the
// income of every business. Its subscriptions go to the group that it is given.
class HousePanel : public Component {
    REFLECTED(HousePanel, Component)

public:
    void Initialize(Business& business, CompositeDisposable& group);

private:
    void RefreshProfit();

    Handle<Label> _worckersValueText;
    Handle<Label> _proffitValueText;

    Handle<BusinessIncomeFactorAbility> _businessIncomeFactorAbility;
    Handle<Parameter> _factorParameter;
};

}  // namespace cr
