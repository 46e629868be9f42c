/*
 * Shows three figures for a hospital and keeps them current through listeners. Initialize looks up
 * the business's abilities and speed parameter, hangs the listeners on the caller's group, then
 * runs each refresh once. The refreshes read the stored handles and not event arguments, so the
 * handles must be set before a refresh runs. The caller has to drop the group before showing
 * another business, or the former one's events would still reach this panel.
 */
#include "windows/business/panel/hospital_panel.h"

#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/business/workers/activate_interactables_abilities.h"
#include "economy/business/workers/contain_interactables_ability.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/core/format.h"
#include "world/characters/character.h"
#include "world/characters/hospital/i_recovery_health_manager.h"
#include "world/characters/hospital/recovery_health_marker.h"
#include "world/characters/interactables/interactable_config.h"
#include "world/characters/needs/recovery_health_ability.h"

namespace cr {

DESCRIBE(HospitalPanel) {
    FIELD(_recoveryValueText);
    FIELD(_damagedValueText);
    FIELD(_placesValueText);
    FIELD(_recoveryHealthInteractableConfig).Required();
    FIELD(_speedParameterTypeConfig).Required();
}

void HospitalPanel::Initialize(Business& business, CompositeDisposable& group) {
    _activateInteractables = business.GetAbility<ActivateInteractablesForUpgradeAbility>();
    _containInteractables = business.GetAbility<ContainInteractablesAbility>();
    if (_activateInteractables) {
        _activateInteractables->OnAmountChanged.AddListener(this, &HospitalPanel::RefreshPlaces).AddTo(group);
    }
    // Everyone of the crew who is recovering, in whichever bed.
    _recovering = NewFilter<Character>().With<RecoveryHealthAbility, RecoveryHealthMarker>().Build(group);
    _recovering->ChangedAction.AddListener(this, &HospitalPanel::RefreshRecovering).AddTo(group);
    const auto* container = business.GetAbility<ParameterContainerAbility>();
    // This is set to null when the business has no such parameter, so a value from the business
    // shown before can't linger.
    _speedParameter = container ? container->TryGetParameter(_speedParameterTypeConfig) : nullptr;
    if (_speedParameter) {
        _speedParameter->OnLevelChanged.AddListener(this, &HospitalPanel::RefreshSpeed).AddTo(group);
    }
    _recoveryHealthManager->OnRecoveryHealtChanged.AddListener(this, &HospitalPanel::RefreshRecovering).AddTo(group);
    // The listeners above are added without an immediate call, so these three calls give the
    // labels their first text.
    RefreshPlaces();
    RefreshRecovering();
    RefreshSpeed();
}

void HospitalPanel::RefreshPlaces() {
    // A missing ability counts as zero, so a business with neither shows "0/0". With 2 beds taken
    // out of 5 the label reads "2/5".
    const int busy = _containInteractables ? _containInteractables->BusyAmount(_recoveryHealthInteractableConfig) : 0;
    const int places = _activateInteractables ? _activateInteractables->PlacesAmount() : 0;
    _placesValueText->SetText(Format("{0}/{1}", busy, places));
    RebuildLayouts();
}

void HospitalPanel::RefreshRecovering() {
    _damagedValueText->SetText(Format("{0}", _recovering ? _recovering->Count() : 0));
}

void HospitalPanel::RefreshSpeed() {
    // The dash tells a business without the speed parameter from one whose value is 0.
    _recoveryValueText->SetText(_speedParameter ? Format("{0}", _speedParameter->Value()) : "-");
}

}  // namespace cr
