#pragma once

#include "framework/activators/ability_activator.h"
#include "world/areas/area_status.h"

namespace cr {

class Area;
class AreaConfig;
class AreaStatusAbility;
class IUnitManager;

// Switches an ability on while an area is in the target status, or at the target capture progress. The area is
// the one set here, or with external the live one of the config.
class AreaStatusActivatorBase : public AbilityActivator {
    REFLECTED(AreaStatusActivatorBase, AbilityActivator)

protected:
    AreaStatusAbility* FindStatus();
    void Switch(bool isOn);

    CompositeDisposable _disposable;

private:
    void OnDispose() override { _disposable.Dispose(); }

    bool _external = false;
    Handle<Area> _area;
    const AreaConfig* _areaConfig = nullptr;
    Injected<IUnitManager> _unitManager;
};

class AreaStatusActivator : public AreaStatusActivatorBase {
    REFLECTED(AreaStatusActivator, AreaStatusActivatorBase)

private:
    void OnInitialize() override;

    AreaStatus _targetStatus = AreaStatus::Defeated;
};

class AreaStatusProgressActivator : public AreaStatusActivatorBase {
    REFLECTED(AreaStatusProgressActivator, AreaStatusActivatorBase)

private:
    void OnInitialize() override;

    int _targetProgress = 0;
};

}  // namespace cr
