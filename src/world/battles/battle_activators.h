#pragma once

#include <memory>

#include "framework/activators/ability_activator.h"
#include "framework/filters/unit_filter.h"
#include "framework/lifetime/lifetime.h"

namespace cr {

class AreaRaidAbility;
class Business;
class IUnitManager;

// On while a business is marked as the target of an attack; off once the marked business is destroyed.
class TargetBusinessActivator : public AbilityActivator {
    REFLECTED(TargetBusinessActivator, AbilityActivator)

private:
    void OnInitialize() override;
    void OnDispose() override { _disposable.Dispose(); }
    void Refresh();

    std::shared_ptr<UnitFilter<Business>> _businesses;
    CompositeDisposable _disposable;
    CompositeDisposable _destroyDisposable;
};

// On while a raid on some district runs.
class RaidAreaActivator : public AbilityActivator, public ILifetimePerceiver<AreaRaidAbility> {
    REFLECTED(RaidAreaActivator, AbilityActivator)

private:
    void OnInitialize() override;
    void OnDispose() override { _disposable.Dispose(); }
    void OnInitialized(AreaRaidAbility& raid) override;
    void Refresh();

    Injected<IUnitManager> _unitManager;
    CompositeDisposable _disposable;
};

}  // namespace cr
