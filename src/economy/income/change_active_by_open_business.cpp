/*
 * Ties the object's active state to the level of one business. On creation it looks for the
 * configured business among those present and otherwise waits for one to be added; Watch then sets
 * the state for the present level and, while that is 0, listens for the change that opens the
 * business.
 */
#include "economy/income/change_active_by_open_business.h"

#include "economy/business/business.h"
#include "economy/business/upgrade/business_upgrade_ability.h"

namespace cr {

DESCRIBE(ChangeActiveByOpenBusiness) {
    FIELD(_isChangeActive);
    FIELD(_businessConfig).Required();
}

void ChangeActiveByOpenBusiness::OnCreated() {
    _businesses = NewFilter<Business>().Build();
    for (Business& business : *_businesses) {
        if (business.BusinessConfig == _businessConfig) {
            return Watch(business);
        }
    }
    _businesses->AddedAction
        .AddListener(this,
                     [this](Business& business) {
                         // The handle stays empty until a business with levels is found, so a
                         // later match does not replace the one being watched.
                         if (!_businessUpgradeAbility && business.BusinessConfig == _businessConfig) {
                             Watch(business);
                         }
                     })
        .AddTo(_disposable);
}

void ChangeActiveByOpenBusiness::OnDestroyed() {
    _disposable.Dispose();
    _businesses->Dispose();
}

// A business without levels is left alone, and so is the scenery.
void ChangeActiveByOpenBusiness::Watch(Business& business) {
    _businessUpgradeAbility = business.GetAbility<BusinessUpgradeAbility>();
    if (!_businessUpgradeAbility) {
        return;
    }
    // The closed state is set first: with _isChangeActive true the object is hidden at level 0 and
    // shown from level 1.
    GetObject().SetActive(!_isChangeActive);
    if (_businessUpgradeAbility->Level() > 0) {
        GetObject().SetActive(_isChangeActive);
        return;
    }
    _businessUpgradeAbility->OnLevelChanged.AddListener(this, &ChangeActiveByOpenBusiness::OnLevelChanged)
        .AddTo(_disposable);
}

void ChangeActiveByOpenBusiness::OnLevelChanged() {
    if (_businessUpgradeAbility && _businessUpgradeAbility->Level() > 0) {
        GetObject().SetActive(_isChangeActive);
    }
}

}  // namespace cr
