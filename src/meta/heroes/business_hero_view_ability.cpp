/*
 * Keeps an overlay above a business in step with its hero. Activation finds the appointment
 * ability, makes the overlay if there is none, and subscribes to the changes that affect the
 * portrait and the power. Power comes from the defence ability if the business has one, otherwise
 * from the hero. Deactivation drops the subscriptions and hides the overlay, so the next
 * activation can use it again.
 */
#include "meta/heroes/business_hero_view_ability.h"

#include "app/lifecycle/i_object_creator.h"
#include "meta/heroes/hero_appointment_ability.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "windows/heroes/business_hero_canvas.h"
#include "world/battles/business_deffence_zone_ability.h"

namespace cr {

DESCRIBE(BusinessHeroViewAbility) {
    FIELD(viewTarget);
    FIELD(layer).Required();
    FIELD(viewPrefab);
}

void BusinessHeroViewAbility::OnActivated() {
    Base::OnActivated();
    _heroAppointmentAbility = GetAbility<HeroAppointmentAbility>();
    // Returns before anything is subscribed or created. The later methods use the appointment
    // ability without a null check, relying on the overlay existing only after this test has
    // passed.
    if (!_heroAppointmentAbility || !_heroAppointmentAbility->IsNeedHero()) {
        return;
    }
    _heroAppointmentAbility->OnAppointmentChangeAction.AddListener(this, &BusinessHeroViewAbility::TrySetIcon)
        .AddTo(_disposable);
    // An overlay from an earlier activation is kept. None is made before the UI root exists or
    // while the business is being destroyed, so the other methods test _viewInstance first.
    if (!_viewInstance && _uiManager->Root() && !Unit().GetObject().IsBeingDestroyed()) {
        RectTransform& uiLayer = _uiManager->Root()->Layer(layer);
        _viewInstance = _objectCreator->Instantiate(*viewPrefab, &uiLayer.GetTransform());
        _viewInstance->GetComponent<FloatingCanvas>()->Construct(viewTarget.Get(), 0, 0);
        _viewInstance->Setup(*this);
    }
    // The listener reports later changes only; a hero appointed earlier has to be picked up here.
    TrySetIcon();
    _deffenceZoneAbility = GetAbility<BusinessDeffenceZoneAbility>();
    if (_deffenceZoneAbility) {
        _deffenceZoneAbility->PowerChangedAction.AddListener(this, &BusinessHeroViewAbility::SetPower)
            .AddTo(_disposable);
        // Sets the starting value, since the signal comes only when the power changes.
        SetPower(_deffenceZoneAbility->Power());
        return;
    }
    // A business that does not defend shows what its hero brings to a fight.
    _heroAppointmentAbility->OnAppointmentChangeAction.AddListener(this, &BusinessHeroViewAbility::ShowHeroPower)
        .AddTo(_disposable);
    _heroAppointmentAbility->OnHeroLevelChangeAction.AddListener(this, &BusinessHeroViewAbility::ShowHeroPower)
        .AddTo(_disposable);
    // The signal may be about another hero; its argument is ignored and the power of this
    // business's hero is read again.
    _heroesManager->OnHeroPartsStarChanged.AddListener(this, [this](HeroItem*) { ShowHeroPower(); }).AddTo(_disposable);
    ShowHeroPower();
}

void BusinessHeroViewAbility::SetPower(float power) {
    if (_viewInstance) {
        _viewInstance->SetPower(power);
    }
}

void BusinessHeroViewAbility::ShowHeroPower() {
    if (_viewInstance) {
        const auto& hero = _heroAppointmentAbility->HeroItem();
        _viewInstance->SetPower(hero ? hero->Power() : 0);
    }
}

void BusinessHeroViewAbility::TrySetIcon() {
    // Until a hero is appointed the overlay is neither given an icon nor switched on.
    if (_viewInstance && _heroAppointmentAbility->IsAppointment()) {
        _viewInstance->ActiveIcon(_heroAppointmentAbility->HeroItemConfig());
        _viewInstance->SetActiveView(true);
    }
}

void BusinessHeroViewAbility::OnDeactivated() {
    // Without this, each new activation would add a second set of listeners.
    _disposable.Dispose();
    if (_viewInstance) {
        _viewInstance->SetActiveView(false);
    }
    Base::OnDeactivated();
}

void BusinessHeroViewAbility::Destroy() {
    if (_viewInstance) {
        // The cr:: prefix is needed because the member Destroy hides the free function. It removes
        // the overlay's whole object, not just the component.
        cr::Destroy(&_viewInstance->GetObject());
    }
    Base::Destroy();
}

}  // namespace cr
