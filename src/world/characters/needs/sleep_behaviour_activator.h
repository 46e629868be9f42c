#pragma once

#include <memory>

#include "framework/filters/unit_filter.h"
#include "world/characters/interactables/behaviours/interact_behaviour_activator.h"

namespace cr {

class Character;
class IUnitManager;
class InteractableConfig;
class LocationDayNightAbility;
class SleepInteractableProvider;

// Sends a worker to bed at night: it reserves the first free bed, hands it to the sleep provider and switches the
// sleep behaviour on, and keeps that bed until the sleep there ends. By day it switches off. Night comes only when
// the location's day and night are switched by hand.
class SleepBehaviourActivator : public InteractBehaviourActivator {
    REFLECTED(SleepBehaviourActivator, InteractBehaviourActivator)

private:
    void OnInitialized() override;
    void OnDisposed() override { _disposable.Dispose(); }
    void OnInteractionStarted(Interactable&) override { UpdateState(); }
    void OnInteractionEnded(Interactable&) override;

    void UpdateState();
    void SwitchOff();
    bool IsDay() const;

    const InteractableConfig* _interactableConfig = nullptr;
    Injected<IUnitManager> _unitManager;
    Handle<Character> _unit;
    Handle<SleepInteractableProvider> _recoveryInteractableProvider;
    std::shared_ptr<UnitFilter<Interactable>> _freeInteractables;
    Handle<LocationDayNightAbility> _locationDayNightAbility;
    bool _isHoldingBed = false;  // from the reservation until the sleep there has ended
    CompositeDisposable _disposable;
};

}  // namespace cr
