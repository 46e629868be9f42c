#pragma once

#include "economy/business/business.h"
#include "engine/core/disposable.h"
#include "engine/services/injected.h"

namespace cr {

class BusinessDeffenceZoneAbility;
class BusinessHeroCanvas;
class HeroAppointmentAbility;
class IHeroesManager;
class IObjectCreator;
class IUIManager;
class UILayerConfig;

// Puts the appointed hero's portrait over its business while something holds the ability on, with the business's
// defence power where it defends, else the hero's own. The overlay is made on first use and dies with the business;
// a business without a hero drops the ability.
class BusinessHeroViewAbility : public Ability<Business>, public IActiveAbility {
    REFLECTED(BusinessHeroViewAbility, Ability<Business>)

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Destroy() override;
    void TrySetIcon();
    void SetPower(float power);
    void ShowHeroPower();

    Handle<Transform> viewTarget;
    const UILayerConfig* layer = nullptr;
    Handle<BusinessHeroCanvas> viewPrefab;

    Injected<IUIManager> _uiManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IHeroesManager> _heroesManager;
    Handle<BusinessHeroCanvas> _viewInstance;
    Handle<HeroAppointmentAbility> _heroAppointmentAbility;
    Handle<BusinessDeffenceZoneAbility> _deffenceZoneAbility;
    CompositeDisposable _disposable;
};

}  // namespace cr
