#pragma once

#include "economy/business/business.h"
#include "engine/core/disposable_action.h"

namespace cr {

class BusinessFloatingCanvas;
class IObjectCreator;
class IUIManager;
class IUnitManager;
class Sprite;
class UILayerConfig;

// Puts the business's overlay over it: its state, level, product, upgrade badge and construction timer. The overlay
// is made once the world camera stands, is shown while this ability is on and lives as long as the business.
class BusinessFloatingViewAbility : public Ability<Business> {
    REFLECTED(BusinessFloatingViewAbility, Ability<Business>)

public:
    // Null until the overlay has been made.
    BusinessFloatingCanvas* Instance() const { return _viewInstance.Get(); }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Destroy() override;

    void CreateView();

    Injected<IUIManager> _uiManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IUnitManager> _unitManager;
    Handle<Transform> _viewTarget;  // the business itself unless the template names a point
    const UILayerConfig* _layer = nullptr;
    Handle<BusinessFloatingCanvas> _view;   // the template
    const Sprite* _overrideIcon = nullptr;  // shown in place of the product's icon where set
    Handle<BusinessFloatingCanvas> _viewInstance;
    Subscription _cameraWait;  // while the camera is awaited
};

}  // namespace cr
