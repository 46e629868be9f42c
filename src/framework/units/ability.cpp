/*
 * Runs an ability from construction to destruction and works out whether it is active, which it is
 * while its set of deactivators is empty. Construction gathers the abilities below it,
 * initialization settles the first state, and from then on UpdateState passes the state to those
 * inner abilities, then to the passive system, and then to the hooks and events. Disposal shuts
 * updates off before it takes the rest apart.
 */
#include "framework/units/ability.h"

#include <utility>

#include "engine/core/guarded.h"
#include "framework/units/active_ability_system.h"
#include "framework/units/passive_system.h"
#include "framework/units/unit.h"

namespace cr {

DESCRIBE(AbilityBase) {
    FIELD(IgnoreUnitDeactivation);
}

bool AbilityBase::IsAvailable() const {
    return ActiveComponentExtensions::IsAvailable(*this);
}

void AbilityBase::AddActivator(const Object* activator) {
    if (auto* active = As<IActiveAbility>()) {
        ActiveComponentExtensions::AddActivator(*active, activator);
    }
}

bool AbilityBase::RemoveActivator(const Object* activator) {
    auto* active = As<IActiveAbility>();
    return active && ActiveComponentExtensions::RemoveActivator(*active, activator);
}

int AbilityBase::ActivatorsCount() const {
    for (const ActiveComponent* component : GetObject().GetComponents<ActiveComponent>()) {
        if (component->Ability() == this) {
            return component->ActivatorsCount();
        }
    }
    return 0;
}

void AbilityBase::AbilityConstruct(UnitBase& unit) {
    _unit = unit;
    _innerAbilities.clear();
    for (AbilityBase* inner : GetComponentsInChildren<AbilityBase>()) {
        if (&inner->GetObject() != &GetObject() && inner->Serves(unit)) {
            _innerAbilities.emplace_back(inner);
        }
    }
    if (!IsLifetimeConstructed()) {
        if (Is<IActiveAbility>()) {
            ActiveAbilitySystem::CreateInstance();  // so that its component is there before anyone asks for it
        }
        Guarded(this, [this] { Construct(); });
        ReportConstructed();
    }
}

void AbilityBase::AbilityInitialize() {
    if (IsLifetimeInitialized()) {
        return;
    }
    Initialize();
    ReportInitialized();
    // OnEnabled and OnDisabled do nothing before this point, so an object that is already inactive
    // is made up for here. Updates stay off until this hold is in, so the first report gives the
    // settled state.
    if (!GetObject().IsActiveInHierarchy()) {
        AddDeactivator(&GetObject());
    }
    _canUpdateState = true;
    UpdateState();
}

void AbilityBase::AbilityDispose() {
    const bool wasInitialized = IsLifetimeInitialized();
    // With updates off, clearing the deactivators below cannot switch the ability on again.
    _canUpdateState = false;
    if (std::exchange(_isActive, false)) {
        System<PassiveSystem>().Refresh(*this);
        Guarded(this, [this] { Deactivated.Invoke(*this); });
    }
    _deactivators.Clear();
    Guarded(this, [this] { ReportDisposed(); });
    if (wasInitialized) {
        Dispose();
    }
}

void AbilityBase::UpdateState() {
    if (!_canUpdateState) {
        return;
    }
    const bool isActive = _deactivators.Count() == 0;
    const bool hasChanged = std::exchange(_isActive, isActive) != isActive;
    // Runs before the return below, so inner abilities are told even when this state has not
    // changed.
    for (AbilityBase* inner : _innerAbilities) {
        if (inner) {
            isActive ? inner->RemoveDeactivator(&GetTransform()) : inner->AddDeactivator(&GetTransform());
        }
    }
    // The first call always reports: an ability that starts with one deactivator was inactive and
    // stays so, yet still raises Deactivated. The exchange stands first so that the flag is
    // cleared in either case.
    if (!std::exchange(_firstUpdateState, false) && !hasChanged) {
        return;
    }
    System<PassiveSystem>().Refresh(*this);
    if (_isActive) {
        OnActivated();
        Activated.Invoke(*this);
    } else {
        OnDeactivated();
        Deactivated.Invoke(*this);
    }
}

void AbilityBase::OnEnabled() {
    if (IsLifetimeInitialized()) {
        RemoveDeactivator(&GetObject());
    }
}

void AbilityBase::OnDisabled() {
    if (IsLifetimeInitialized()) {
        AddDeactivator(&GetObject());
    }
}

void AbilityBase::OnDestroyed() {
    // A unit that is going keeps its list and cache whole, so that filters drop it only once.
    if (_unit && !_unit->IsBeingDestroyed()) {
        _unit->Unlist(*this);
    }
    AbilityDispose();
    Destroy();
    ReportDestroyed();
}

}  // namespace cr
