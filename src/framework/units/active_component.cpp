/*
 * Turns a set of activators into one hold on an ability: with none, the component is among the
 * ability's deactivators, and with one or more it is not. The static calls go through the running
 * system to the component, which updates the ability before it raises its event, so listeners find
 * the switch made. Activators are matched by instance id and must not be null; one that is
 * destroyed without being removed still counts.
 */
#include "framework/units/active_component.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "framework/units/active_ability_system.h"

namespace cr {

namespace {

bool IsSceneObject(const Object* object) {
    return object->Is<Component>() || object->Is<SceneObject>();
}

}  // namespace

DESCRIBE(ActiveComponent) {}

void ActiveComponent::Bind(AbilityBase* ability) {
    if (_ability.Get() == ability) {
        return;
    }
    // The old ability is let go first: OnDisposed does not look at which ability reports, so a
    // late report from the old one would clear the activators kept for the new.
    if (auto* old = _ability.Get()) {
        LifetimeExtensions::RemoveObserver<IActiveAbility>(*old->As<IActiveAbility>(), *this, true);
    }
    _ability = ability;
    if (ability) {
        LifetimeExtensions::AddObserver<IActiveAbility>(*ability->As<IActiveAbility>(), *this, true);
    }
}

void ActiveComponent::AddActivator(const Object* activator) {
    auto& list = IsSceneObject(activator) ? _activators : _systemActivators;
    if (std::ranges::find(list, activator->GetInstanceID(), &Handle<Object>::Id) != list.end()) {
        return;
    }
    list.emplace_back(const_cast<Object*>(activator));
    UpdateAbility();
    ActivatorAdded.Invoke(*this, activator);
}

bool ActiveComponent::RemoveActivator(const Object* activator) {
    auto& list = IsSceneObject(activator) ? _activators : _systemActivators;
    if (std::erase_if(list, [&](const Handle<Object>& held) { return held.Id() == activator->GetInstanceID(); }) == 0) {
        return false;
    }
    UpdateAbility();
    ActivatorRemoved.Invoke(*this, activator);
    return true;
}

std::vector<std::string> ActiveComponent::ObjectActivators() const {
    std::vector<std::string> names;
    for (const Handle<Object>& activator : _systemActivators) {
        names.push_back(activator ? activator->GetType().Name() : "(gone)");
    }
    return names;
}

// Scene activators are dropped, while the others stay and count again if the ability is
// initialized once more.
void ActiveComponent::OnDisposed(IActiveAbility&) {
    _activators.clear();
    if (AbilityBase* ability = _ability.Get()) {
        ability->RemoveDeactivator(this);
    }
}

void ActiveComponent::UpdateAbility() {
    AbilityBase* ability = _ability.Get();
    if (!ability) {
        return;
    }
    ActivatorsCount() > 0 ? ability->RemoveDeactivator(this) : ability->AddDeactivator(this);
}

void ActiveComponentExtensions::AddActivator(IActiveAbility& ability, const Object* activator) {
    if (ActiveAbilitySystem* system = ActiveAbilitySystem::Instance()) {
        system->AddActivator(ability, activator);
    }
}

bool ActiveComponentExtensions::RemoveActivator(IActiveAbility& ability, const Object* activator) {
    ActiveAbilitySystem* system = ActiveAbilitySystem::Instance();
    return system ? system->RemoveActivator(ability, activator) : true;
}

bool ActiveComponentExtensions::IsAvailable(const AbilityBase& ability) {
    if (ability.DeactivatorsCount() == 0) {
        return true;
    }
    // An initialized ability without activators on an active object has one deactivator, its
    // component, and is available. With the object inactive as well there are two, and it is not.
    if (ability.DeactivatorsCount() > 1) {
        return false;
    }
    const auto components = ability.GetObject().GetComponents<ActiveComponent>();
    return std::ranges::any_of(components,
                               [&](const ActiveComponent* component) { return ability.HasDeactivator(component); });
}

}  // namespace cr
