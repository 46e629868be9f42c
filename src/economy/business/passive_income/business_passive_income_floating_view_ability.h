#pragma once

#include "economy/business/business.h"

namespace cr {

class BusinessPassiveIncomeFloatingCanvas;
class IObjectCreator;
class IUIManager;
class UILayerConfig;

// Puts the passive-income timer over its business while something holds the ability on. The overlay is made on
// first use and dies with the business.
class BusinessPassiveIncomeFloatingViewAbility : public Ability<Business>, public IActiveAbility {
    REFLECTED(BusinessPassiveIncomeFloatingViewAbility, Ability<Business>)

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Destroy() override;

    Injected<IUIManager> _uiManager;
    Injected<IObjectCreator> _objectCreator;
    const UILayerConfig* _layer = nullptr;
    Handle<BusinessPassiveIncomeFloatingCanvas> _view;  // the template
    Handle<Transform> _viewTarget;
    Handle<BusinessPassiveIncomeFloatingCanvas> _viewInstance;
};

}  // namespace cr
