#pragma once

#include "engine/core/disposable.h"
#include "framework/activators/ability_activator.h"

namespace cr {

class CameraUnit;
class IUnitManager;

// Switches one ability of a business by the camera's zoom: on above the camera's zoom border, or below it, or always.
// At the border itself both High and Low hold.
class CameraZoomActivator : public AbilityActivator {
    REFLECTED(CameraZoomActivator, AbilityActivator)

public:
    enum class Condition { High, Low, Null };

private:
    void OnInitialize() override;
    void OnDispose() override;

    void Bind(CameraUnit& camera);
    void UpdateActivation();
    bool IsConditionMet() const;

    Condition _condition = Condition::High;
    Injected<IUnitManager> _unitManager;
    Handle<CameraUnit> _cameraUnit;
    CompositeDisposable _disposable;
};

}  // namespace cr
