#pragma once

#include <vector>

#include "world/areas/area.h"

namespace cr {

class AreaStatusAbility;
class Business;
class IUnitManager;

// The businesses inside an area: hidden while a rival gang holds any stage of it, open once it is captured.
class AreaBusinessContainerAbility : public Ability<Area> {
    REFLECTED(AreaBusinessContainerAbility, Ability<Area>)

public:
    std::vector<Handle<Business>> Businesses;

    void LockBusiness();
    void UnlockBusiness();

private:
    void Construct() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Apply(Business& business) const;

    Injected<IUnitManager> _unitManager;
    Handle<AreaStatusAbility> _statusAbility;
    CompositeDisposable _disposable;
};

}  // namespace cr
