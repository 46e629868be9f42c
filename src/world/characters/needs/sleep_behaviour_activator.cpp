/*
 * Ties a worker's sleep to the night. Day changes, changes among the free beds and the start or
 * end of a sleep all lead to UpdateState, which switches off by day and by night takes one bed and
 * activates the behaviour. The holding flag stops a second bed from being reserved; it is cleared
 * by the end of a sleep, or by SwitchOff when no use is under way.
 */
#include "world/characters/needs/sleep_behaviour_activator.h"

#include "economy/location/location_unit.h"
#include "economy/location/world/location_day_night_ability.h"
#include "framework/filters/unit_manager.h"
#include "world/characters/character.h"
#include "world/characters/interactables/behaviours/interact_behaviour.h"
#include "world/characters/interactables/interactable_config.h"
#include "world/characters/interactables/interactable_extensions.h"
#include "world/characters/interactables/providers/interactable_providers.h"
#include "world/characters/needs/need_places.h"

namespace cr {

DESCRIBE(SleepBehaviourActivator) {
    FIELD(_interactableConfig).Required();
}

void SleepBehaviourActivator::OnInitialized() {
    _unit = GetUnit<Character>();
    _recoveryInteractableProvider = _unit->GetAbility<SleepInteractableProvider>();
    Require(_recoveryInteractableProvider.Get() != nullptr, "A sleeper needs a SleepInteractableProvider");
    _unit->OnCharacterDestroy.AddListener(this, &SleepBehaviourActivator::SwitchOff).AddTo(_disposable);
    _freeInteractables = NeedPlaces::FreePlaces(_interactableConfig, _disposable);
    _freeInteractables->ChangedAction.AddListener(this, &SleepBehaviourActivator::UpdateState).AddTo(_disposable);
    const LocationUnit* location = _unitManager->GetUnit<LocationUnit>();
    _locationDayNightAbility = location ? location->GetAbility<LocationDayNightAbility>() : nullptr;
    if (_locationDayNightAbility) {
        _locationDayNightAbility->ChangeDayAction.AddListener(this, &SleepBehaviourActivator::UpdateState)
            .AddTo(_disposable);
    }
    UpdateState();
}

bool SleepBehaviourActivator::IsDay() const {
    // A location without the day and night ability counts as permanent day, so the worker is not
    // sent to bed there.
    return !_locationDayNightAbility || _locationDayNightAbility->IsDay;
}

void SleepBehaviourActivator::UpdateState() {
    if (IsDay()) {
        SwitchOff();
        return;
    }
    if (_isHoldingBed) {
        return;
    }
    Interactable* bed = NeedPlaces::First(*_freeInteractables);
    if (!bed) {
        return;
    }
    // Held before the reservation, whose filter changes come back here at once.
    _isHoldingBed = true;
    _recoveryInteractableProvider->Interactable = bed;
    InteractableExtensions::TryOccupyInteractable(*bed, *_unit);
    ActivateAbility();
}

void SleepBehaviourActivator::SwitchOff() {
    DeactivateAbility();
    // The provider is not cleared and may name a bed from an earlier night; the release does
    // nothing unless this worker still occupies it.
    NeedPlaces::ReleaseUnused(_recoveryInteractableProvider->Interactable.Get(), *_unit, Behaviour());
    // While the behaviour still has a place the flag stays, and OnInteractionEnded clears it.
    if (!Behaviour() || !Behaviour()->Interactable()) {
        _isHoldingBed = false;
    }
}

void SleepBehaviourActivator::OnInteractionEnded(Interactable&) {
    // Cleared first, or UpdateState would stop at the flag; if it is still night, a free bed is
    // taken again at once.
    _isHoldingBed = false;
    UpdateState();
}

}  // namespace cr
