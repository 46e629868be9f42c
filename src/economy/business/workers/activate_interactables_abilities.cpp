/*
 * Decides which of a business's places carry InteractableActiveAbility, and so can be used. Both
 * ability families work out a count per kind and pass it to Activate, which marks the first places
 * and unmarks the rest, so an update can be repeated without harm. One family takes the count from
 * the interact config by business level, with IsInUse deciding in which states it applies; the
 * other takes it from a parameter's value. The kinds to update come from the interact config,
 * while a full switch-off goes through the kinds in the business's own list of places.
 */
#include "economy/business/workers/activate_interactables_abilities.h"

#include <algorithm>
#include <cmath>

#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/business/states/business_state_machine.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_interact_config.h"
#include "economy/business/workers/contain_interactables_ability.h"
#include "engine/core/log.h"
#include "world/characters/interactables/interactable.h"
#include "world/characters/interactables/interactable_config.h"
#include "world/characters/interactables/interactable_markers.h"

namespace cr {

namespace {

// The first `count` places of the kind become usable, the rest not.
void Activate(ContainInteractablesAbility& places, const InteractableConfig* kind, int count) {
    // Only existing places are counted, so a null entry does not use up a slot: for A, null, B, C
    // and a count of 2, A and B are marked and C is not. A count of 0 unmarks them all.
    int index = 0;
    for (Interactable* place : places.InteractablesOf(kind)) {
        if (!place) {
            continue;
        }
        if (index++ < count) {
            place->AddAbility<InteractableActiveAbility>();
        } else {
            place->RemoveAbility<InteractableActiveAbility>();
        }
    }
}

void DeactivateAll(ContainInteractablesAbility& places) {
    // Goes by the list of places and not by the config, so kinds that the config does not name are
    // switched off too.
    for (const auto& [kind, _] : places.Interactables()) {
        Activate(places, kind, 0);
    }
}

}  // namespace

DESCRIBE(ActivateInteractablesForLevelAbility) {}

void ActivateInteractablesForLevelAbility::Initialize() {
    _businessStateMachine = GetAbility<BusinessStateMachine>();
    _businessUpgradeAbility = GetAbility<BusinessUpgradeAbility>();
    _containInteractablesAbility = GetAbility<ContainInteractablesAbility>();
    Require(_containInteractablesAbility.Get() != nullptr, "A business that uses places needs their list");
    // State and level both affect the counts, so either one triggers a full recount. The call at
    // the end applies the state that the business is already in.
    if (_businessStateMachine) {
        _businessStateMachine->OnStateChanged
            .AddListener(this, &ActivateInteractablesForLevelAbility::UpdateInteractablesActivation)
            .AddTo(_disposable);
    }
    if (_businessUpgradeAbility) {
        _businessUpgradeAbility->OnLevelChanged
            .AddListener(this, &ActivateInteractablesForLevelAbility::UpdateInteractablesActivation)
            .AddTo(_disposable);
    }
    UpdateInteractablesActivation();
}

bool ActivateInteractablesForLevelAbility::IsInUse() const {
    return BusinessExtensions::CurrentStateIs<BusinessActiveState>(Unit());
}

void ActivateInteractablesForLevelAbility::UpdateInteractablesActivation() {
    if (!IsInUse()) {
        // This path returns before the loop, so OnAmountChangeAction is not invoked for it.
        DeactivateAll(*_containInteractablesAbility);
        return;
    }
    const int level = BusinessExtensions::GetLevel(Unit());
    for (const auto& [kind, counts] : Unit().BusinessConfig->GetPart<BusinessInteractConfig>().InteractablesCount()) {
        // Levels past the table use its last entry: with counts 0, 2, 3, level 1 gives 2 and level
        // 5 gives 3. The empty check must come first, since clamp needs an upper bound that is not
        // below the lower one.
        const int count = counts.empty() ? 0 : counts[std::clamp(level, 0, static_cast<int>(counts.size()) - 1)];
        Activate(*_containInteractablesAbility, kind, count);
        // Invoked once per kind, so a listener can run while later kinds still have their old
        // marks.
        OnAmountChangeAction.Invoke();
    }
}

DESCRIBE(ActivateInteractablesForLevelWithConstructionStateAbility) {}

bool ActivateInteractablesForLevelWithConstructionStateAbility::IsInUse() const {
    return BusinessExtensions::CurrentStateIs<BusinessActiveState>(Unit()) ||
           BusinessExtensions::CurrentStateIs<BusinessConstructionState>(Unit());
}

DESCRIBE(ActivateInteractablesForUpgradeAbility) {
    FIELD(_placesParameterType).Required();
}

void ActivateInteractablesForUpgradeAbility::Initialize() {
    _businessStateMachine = GetAbility<BusinessStateMachine>();
    _containInteractablesAbility = GetAbility<ContainInteractablesAbility>();
    _parameterContainer = GetAbility<ParameterContainerAbility>();
    Require(_containInteractablesAbility.Get() != nullptr, "A business that uses places needs their list");
    _placesParameter = _parameterContainer ? _parameterContainer->TryGetParameter(_placesParameterType) : nullptr;
    // Leaving before any subscription means that UpdateInteractablesActivation, which reads the
    // parameter without a check, is not run for a business that lacks it.
    if (!_placesParameter) {
        Log::Error("The business " + Unit().ToString() + " has no parameter that counts its places");
        DeactivateAll(*_containInteractablesAbility);
        return;
    }
    _placesParameter->OnLevelChanged
        .AddListener(this, &ActivateInteractablesForUpgradeAbility::UpdateInteractablesActivation)
        .AddTo(_disposable);
    // A business that is active now needs no state subscription. Otherwise its places stay off
    // until a state change or a parameter change causes a recount, and that recount checks the
    // state again.
    if (BusinessExtensions::CurrentStateIs<BusinessActiveState>(Unit())) {
        UpdateInteractablesActivation();
        return;
    }
    if (_businessStateMachine) {
        _businessStateMachine->OnStateChanged
            .AddListener(this, &ActivateInteractablesForUpgradeAbility::UpdateInteractablesActivation)
            .AddTo(_disposable);
    }
    DeactivateAll(*_containInteractablesAbility);
}

void ActivateInteractablesForUpgradeAbility::UpdateInteractablesActivation() {
    const bool isActive = BusinessExtensions::CurrentStateIs<BusinessActiveState>(Unit());
    const double value = _placesParameter->Value();
    // Converting infinity or NaN to int is undefined, so such values count as 0. Fractions are
    // cut: a value of 4.7 asks for 4 places, and a kind that has only 3 gets 3.
    const int places = std::isfinite(value) ? static_cast<int>(value) : 0;
    for (const auto& [kind, _] : Unit().BusinessConfig->GetPart<BusinessInteractConfig>().InteractablesCount()) {
        const int count =
            std::min(places, static_cast<int>(_containInteractablesAbility->InteractablesOf(kind).size()));
        // Stored before the event so that its listeners can read it. It keeps the count even when
        // the business is inactive and Activate receives 0, and the next kind overwrites it.
        _placesAmount = count;
        Activate(*_containInteractablesAbility, kind, isActive ? count : 0);
        OnAmountChanged.Invoke();
    }
}

}  // namespace cr
