#pragma once

#include <memory>

#include "framework/filters/unit_filter.h"
#include "world/characters/interactables/behaviours/interact_behaviour_activator.h"

namespace cr {

class Character;
class EatInteractableProvider;
class HungerAbility;
class InteractableConfig;

// Sends a hungry worker to eat: it reserves the first free table of its kind, wherever it stands, hands it to the
// eat provider and switches the eat behaviour on. The meal resets the hunger, and the end of the meal switches it off.
// A worker with no free table goes on with what it does; the first table that comes free goes to the first worker
// who hears of it.
class EatBehaviourActivator : public InteractBehaviourActivator {
    REFLECTED(EatBehaviourActivator, InteractBehaviourActivator)

private:
    void OnInitialized() override;
    void OnDisposed() override;
    void OnInteractionStarted(Interactable&) override {}
    void OnInteractionEnded(Interactable&) override;

    void UpdateState();
    void SwitchOff();
    void OnPlaceAbilityRemoved(AbilityBase& ability);

    const InteractableConfig* _interactableConfig = nullptr;
    Handle<Character> _unit;
    Handle<EatInteractableProvider> _interactableProvider;
    Handle<HungerAbility> _hungerAbility;
    std::shared_ptr<UnitFilter<Interactable>> _freeInteractables;
    bool _isEating = false;  // from the reservation until the meal has ended
    CompositeDisposable _disposable;
    CompositeDisposable _placeDisposable;  // the held table's usable marker
};

}  // namespace cr
