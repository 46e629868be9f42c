/*
 * Collects a unit's abilities from its child objects, takes them through construction,
 * initialization and disposal, and passes the unit's active state on to them. Construct must come
 * before Initialize: the flags they set tell Enlist how far a late ability has to catch up.
 * Lookups by class go through a cache filled from the same list.
 */
#include "framework/units/unit.h"

#include <utility>

#include "engine/core/guarded.h"

namespace cr {

DESCRIBE(UnitBase) {}

void UnitBase::Construct() {
    Gather(GetObject());
    _isGathered = true;
    // Lookups made before the gathering may have stored misses. Refilled in list order, the cache
    // keeps the first ability of each exact class, as emplace leaves an existing entry alone.
    _cache.clear();
    for (AbilityBase* ability : _abilities) {
        _cache.emplace(typeid(*ability), ability);
    }
    for (AbilityBase* ability : std::vector(_abilities)) {
        ability->AbilityConstruct(*this);
    }
}

void UnitBase::Gather(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children()) {
        // A nested unit is skipped with everything below it, so its abilities stay its own.
        if (child->GetComponent<UnitBase>()) {
            continue;
        }
        for (AbilityBase* ability : child->GetComponents<AbilityBase>()) {
            if (ability->IsEnabled() && ability->Serves(*this) && ability->BaseUnit() != this) {
                _abilities.emplace_back(ability);
            }
        }
        Gather(*child);
    }
}

void UnitBase::Initialize() {
    OnInitialized.Invoke(*this);
    // By index, not over a copy: an ability added meanwhile is constructed by Enlist but not yet
    // initialized, and this loop reaches it at the end of the list.
    for (size_t i = 0; i < _abilities.size(); ++i) {
        _abilities[i]->AbilityInitialize();
    }
    // While _canUpdateState is false, an UpdateState caused by this returns at once.
    UpdateIdleHold();
    _canUpdateState = true;
    if (GetObject().IsActiveInHierarchy()) {
        UpdateState();
    }
}

void UnitBase::Dispose() {
    for (AbilityBase* ability : std::vector(_abilities)) {
        if (ability) {
            Guarded(ability, [&] { ability->AbilityDispose(); });
        }
    }
    for (AbilityBase* ability : std::exchange(_addedAbilities, {})) {
        if (ability) {
            Unlist(*ability);
            DestroyObjectOf(ability);
        }
    }
}

void UnitBase::UpdateState() {
    if (!_canUpdateState) {
        return;
    }
    const bool wasActive = std::exchange(_isActive, _deactivators.Count() == 0);
    for (AbilityBase* ability : std::vector(_abilities)) {
        if (ability && !ability->IgnoreUnitDeactivation) {
            _isActive ? ability->RemoveDeactivator(this) : ability->AddDeactivator(this);
        }
    }
    // Only a change raises events, after the abilities have been told. A unit held off from the
    // start raises no Deactivated, as _isActive begins false.
    if (_isActive && !wasActive) {
        OnActivated();
        Activated.Invoke(*this);
    } else if (!_isActive && wasActive) {
        OnDeactivated();
        Deactivated.Invoke(*this);
    }
}

void UnitBase::Enlist(AbilityBase& ability, bool isOwned) {
    if (std::find(_abilities.begin(), _abilities.end(), &ability) != _abilities.end()) {
        return;
    }
    Require(ability.Serves(*this), "The ability belongs to another class of unit");
    ability._unit = this;
    _abilities.emplace_back(ability);
    if (isOwned) {
        _addedAbilities.emplace_back(ability);
    }
    if (!Cached(typeid(ability))) {
        _cache[typeid(ability)] = ability;
    }
    if (_isGathered) {
        ability.AbilityConstruct(*this);
    }
    if (_canUpdateState) {
        ability.AbilityInitialize();
    }
    AbilityAdded.Invoke(ability);
}

void UnitBase::RemoveAbility(AbilityBase* ability) {
    // Off the cache first, so that filters which hear of the disposal see the ability as absent.
    if (!ability || !Unlist(*ability)) {
        return;
    }
    ability->AbilityDispose();
    if (std::erase(_addedAbilities, ability) > 0) {
        DestroyObjectOf(ability);
    }
    AbilityRemoved.Invoke(*ability);
}

bool UnitBase::Unlist(AbilityBase& ability) {
    std::erase_if(_cache, [&](const auto& entry) { return entry.second == &ability; });
    return std::erase(_abilities, &ability) > 0;
}

AbilityBase* UnitBase::Cached(std::type_index type) const {
    const auto found = _cache.find(type);
    return found == _cache.end() ? nullptr : found->second.Get();
}

AbilityBase* UnitBase::FindAbility(std::type_index type, bool (*fits)(const AbilityBase&)) const {
    // try_emplace leaves an empty entry for a new type, which stays as the recorded miss if
    // nothing fits.
    const auto [entry, isNew] = _cache.try_emplace(type);
    for (size_t i = 0; isNew && !entry->second && i < _abilities.size(); ++i) {
        if (_abilities[i] && fits(*_abilities[i])) {
            entry->second = _abilities[i];
        }
    }
    return entry->second;
}

}  // namespace cr
