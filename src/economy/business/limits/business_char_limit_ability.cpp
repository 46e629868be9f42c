/*
 * Works out the character limit anew on each call and passes level changes of the upgrade ability
 * on as OnUpgradeChanged.
 */
#include "economy/business/limits/business_char_limit_ability.h"

#include "economy/business/business_extensions.h"
#include "economy/business/upgrade/business_upgrade_ability.h"

namespace cr {

DESCRIBE(BusinessCharLimitAbility) {}

int BusinessCharLimitAbility::CharLimit() const {
    return BusinessExtensions::GetCharacterLimit(Unit());
}

void BusinessCharLimitAbility::Initialize() {
    Base::Initialize();
    _businessUpgradeAbility = GetAbility<BusinessUpgradeAbility>();
    // Without an upgrade ability there is nothing to pass on, and the event is not raised here.
    if (_businessUpgradeAbility) {
        _businessUpgradeAbility->OnLevelChanged.AddListener(this, [this] { OnUpgradeChanged.Invoke(); });
    }
}

}  // namespace cr
