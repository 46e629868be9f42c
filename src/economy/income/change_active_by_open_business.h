#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class Business;
class BusinessConfig;
class BusinessUpgradeAbility;

// Shows a piece of scenery once a business has been opened (built to level 1), and hides it until then; or the other
// way round. A business that is not there yet when the scenery appears is taken as soon as it comes.
class ChangeActiveByOpenBusiness : public Component {
    REFLECTED(ChangeActiveByOpenBusiness, Component)

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Watch(Business& business);
    void OnLevelChanged();

    // The visibility that the object takes once the business is open.
    bool _isChangeActive = true;
    const cr::BusinessConfig* _businessConfig = nullptr;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    std::shared_ptr<UnitFilter<Business>> _businesses;
    CompositeDisposable _disposable;
};

}  // namespace cr
