#pragma once

#include "economy/business/business.h"

namespace cr {

class BusinessUpgradeAbility;

// How many city characters the business adds to the location's limit; the worker spawning sums it.
class BusinessCharLimitAbility : public Ability<Business> {
    REFLECTED(BusinessCharLimitAbility, Ability<Business>)

public:
    // After every level change of the business, when the limit may have changed.
    DisposableAction<> OnUpgradeChanged;

    // 0 on level 0 or without a gang limit part.
    int CharLimit() const;

private:
    void Initialize() override;

    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
};

}  // namespace cr
